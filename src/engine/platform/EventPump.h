#pragma once

#include <cstdint>

#include "engine/core/OrderedMap.h"
#include "engine/math/Math.h"

union SDL_Event;

namespace Engine {

class Window;

/// Turns the window's events into input, pauses and requests to quit.
class EventPump {
public:
    explicit EventPump(const Window& window);

    void Pump();

    /// While the window is minimised no frames should run.
    bool IsPaused() const { return m_Paused; }

private:
    void Handle(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void HandleMouseButton(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void SetPaused(bool paused);

    void Press(int64_t finger, Vec2 position);
    void Move(int64_t finger, Vec2 position);
    void Release(int64_t finger, Vec2 position);

    const Window& m_Window;

    /// The touch id of each finger that is down: the lowest that was free.
    OrderedMap<int64_t, int> m_TouchIds;
    bool m_Paused = false;
};

}  // namespace Engine
