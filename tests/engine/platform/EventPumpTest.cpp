/*
 * Pushes SDL events through the real queue and the pump, runs a frame and checks what Input and
 * Runtime make of them. The window is headless and 100 by 200 in size, which the expected
 * positions depend on.
 */
#include "engine/platform/EventPump.h"

#include <SDL2/SDL_events.h>

#include "engine/Runtime.h"
#include "engine/platform/Input.h"
#include "engine/platform/Window.h"
#include "support/EngineTest.h"

namespace Engine {

namespace {

class EventPumpTest : public EngineTest {
protected:
    void Send(std::initializer_list<SDL_Event> events) {
        for (SDL_Event event : events) SDL_PushEvent(&event);
        // Pumping comes before the frame, so that the frame already shows the new input.
        m_Pump.Pump();
        RunFrames();
    }

    static SDL_Event Finger(Uint32 type, SDL_FingerID id) {
        return {.tfinger = {.type = type, .fingerId = id, .x = 0.5f, .y = 1}};
    }

    static SDL_Event WindowEvent(Uint8 what) { return {.window = {.type = SDL_WINDOWEVENT, .event = what}}; }

    Window m_Window{{.headless = true, .size = {100, 200}}};
    EventPump m_Pump{m_Window};
};

TEST_F(EventPumpTest, TheMouseIsAFingerLikeAnyOther) {
    // Movement without a pressed button is no touch.
    Send({{.motion = {.type = SDL_MOUSEMOTION, .x = 5, .y = 5}}});
    EXPECT_EQ(Input::TouchCount(), 0);

    Send({{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 25, .y = 50}},
          Finger(SDL_FINGERDOWN, 900)});
    ASSERT_EQ(Input::TouchCount(), 2);
    // SDL counts y from the top and Input from the bottom, so 50 becomes 200 - 50 = 150. Finger
    // positions are fractions of the window: (0.5, 1) becomes (50, 0).
    EXPECT_EQ(Input::Touches()[0].position, Vec2(25, 150));
    EXPECT_EQ(Input::Touches()[1].position, Vec2(50, 0));
    // SDL's id of 900 is not passed on; the finger gets a small id of its own.
    EXPECT_EQ(Input::Touches()[1].id, 1);
}

TEST_F(EventPumpTest, AHeldEscapeGoesBackOnce) {
    Send({{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}}});
    EXPECT_TRUE(Input::BackPressed());
    Send({{.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}}});
    EXPECT_FALSE(Input::BackPressed());
}

TEST_F(EventPumpTest, MinimisingPausesAndLetsGoOfEveryFinger) {
    Send({Finger(SDL_FINGERDOWN, 1)});
    Send({WindowEvent(SDL_WINDOWEVENT_MINIMIZED)});
    EXPECT_TRUE(m_Pump.IsPaused());
    EXPECT_FALSE(Input::PointerHeld());

    Send({WindowEvent(SDL_WINDOWEVENT_RESTORED), {.type = SDL_QUIT}});
    EXPECT_FALSE(m_Pump.IsPaused());
    EXPECT_TRUE(Runtime::IsQuitRequested());
}

}  // namespace

}  // namespace Engine
