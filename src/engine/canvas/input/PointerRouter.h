#pragma once

#include "engine/canvas/input/PointerHandlers.h"

namespace Engine {

struct Touch;

/// Turns the frame's touches into presses, clicks and drags on the canvases.
class PointerRouter {
public:
    static PointerRouter& Get();

    /// Called by the runtime, before any update.
    void Step();

    /// The object that hears a press on a graphic's object. None when nothing would.
    static Ref<SceneObject> PressReceiver(Ref<SceneObject> touched);

    /// The object that was pressed last; none after a press on nothing.
    Ref<SceneObject> Selected() const { return m_Selected; }
    void Select(Ref<SceneObject> object);

private:
    struct Finger {
        PointerEvent event;

        /// Hears the release. Empty once a drag has taken the finger from it.
        Ref<SceneObject> pressReceiver;
        Ref<SceneObject> dragReceiver;

        /// In pixels.
        float dragThreshold = 0;
        bool passedThreshold = false;
    };

    Finger Press(const Touch& touch);
    static void Move(Finger& finger, Vec2 position);
    static void BeginDrag(Finger& finger);
    static void Release(const Finger& finger, bool mayClick);

    OrderedMap<int, Finger> m_Fingers;
    Ref<SceneObject> m_Selected;
};

}  // namespace Engine
