/*
 * Drains SDL's event queue and passes it on as touches, keys, text, pauses and quitting. The left
 * mouse button is treated as one more finger, so `Press`, `Move` and `Release` serve both. They
 * share a map from held fingers to small touch ids, which a pause or return empties.
 */
#include "engine/platform/EventPump.h"

#include <SDL.h>

#include "engine/Runtime.h"
#include "engine/platform/Input.h"
#include "engine/platform/Window.h"
#include "engine/scene/Screen.h"

namespace Engine {

namespace {

// The mouse's key in `m_TouchIds`, at the far end of the range.
constexpr int64_t kMouseFinger = INT64_MIN;

Vec2 PixelOf(const SDL_TouchFingerEvent& finger) {
    // SDL gives fractions from the top left: (0.5, 0.25) on a screen of 1000 by 2000 becomes (500,
    // 1500).
    return Vec2(finger.x, 1 - finger.y) * Vec2(Screen::Size());
}

void FollowTextEntry() {
    // SDL is called only on a change, not in every frame.
    if (Input::IsTextEntry() == static_cast<bool>(SDL_IsTextInputActive())) return;
    Input::IsTextEntry() ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace

EventPump::EventPump(const Window& window) : m_Window(window) {
    // Each tap must count once, so neither kind of pointer may imitate the other.
    SDL_SetHintWithPriority(SDL_HINT_TOUCH_MOUSE_EVENTS, "0", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_MOUSE_TOUCH_EVENTS, "0", SDL_HINT_OVERRIDE);
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

void EventPump::Pump() {
    // Comes before the polling, so a text field chosen in the last frame can already receive text
    // in this one.
    FollowTextEntry();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    m_Window.UpdateScreen();
}

void EventPump::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Runtime::RequestQuit();  // Also raised for SIGTERM and SIGINT.
        case SDL_APP_WILLENTERBACKGROUND: return SetPaused(true);
        case SDL_APP_DIDENTERFOREGROUND: return SetPaused(false);
        case SDL_WINDOWEVENT: return HandleWindow(event);
        case SDL_KEYDOWN: return HandleKey(event);
        case SDL_TEXTINPUT: return Input::Type(event.text.text);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return HandleMouseButton(event);
        case SDL_MOUSEMOTION: return Move(kMouseFinger, m_Window.ToPixels(Vec2(event.motion.x, event.motion.y)));
        case SDL_FINGERDOWN: return Press(event.tfinger.fingerId, PixelOf(event.tfinger));
        case SDL_FINGERMOTION: return Move(event.tfinger.fingerId, PixelOf(event.tfinger));
        case SDL_FINGERUP: return Release(event.tfinger.fingerId, PixelOf(event.tfinger));
    }
}

void EventPump::HandleKey(const SDL_Event& event) {
    switch (event.key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            // A key held down counts as one press.
            if (!event.key.repeat) Input::PressBack();
            return;
        // SDL sends no text for backspace and enter, so they are typed as control characters.
        // Repeats count here.
        case SDLK_BACKSPACE: return Input::Type("\b");
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Input::Type("\n");
    }
}

void EventPump::HandleMouseButton(const SDL_Event& event) {
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (event.button.button == SDL_BUTTON_RIGHT && down) Input::PressSecondary();
    if (event.button.button != SDL_BUTTON_LEFT) return;
    const Vec2 position = m_Window.ToPixels(Vec2(event.button.x, event.button.y));
    down ? Press(kMouseFinger, position) : Release(kMouseFinger, position);
}

void EventPump::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return SetPaused(false);
    }
}

void EventPump::SetPaused(bool paused) {
    // Leaving the game can raise several of these events in a row; only the first one that changes
    // the state acts.
    if (std::exchange(m_Paused, paused) == paused) return;
    Input::CancelTouches();
    // Forgotten along with the touches, so a finger lifted later finds no entry and is ignored.
    m_TouchIds.clear();
    Runtime::Pause(paused);
}

void EventPump::Press(int64_t finger, Vec2 position) {
    if (m_TouchIds.Contains(finger)) return;
    // Takes the lowest free id: with 0 and 2 held, the next finger gets 1.
    int id = 0;
    while (std::ranges::any_of(m_TouchIds, [id](const auto& held) { return held.second == id; })) ++id;
    m_TouchIds[finger] = id;
    Input::PressTouch(id, position);
}

void EventPump::Move(int64_t finger, Vec2 position) {
    // A mouse moving with no button down has no entry, so it moves nothing.
    if (const int* id = m_TouchIds.Find(finger)) Input::MoveTouch(*id, position);
}

void EventPump::Release(int64_t finger, Vec2 position) {
    // `id` points into the map, so the entry is removed only afterwards.
    if (const int* id = m_TouchIds.Find(finger)) Input::ReleaseTouch(*id, position);
    m_TouchIds.Remove(finger);
}

}  // namespace Engine
