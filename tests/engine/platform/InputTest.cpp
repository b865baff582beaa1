/*
 * Feeds touches and keys to Input and checks what each frame shows of them. Events are queued
 * between frames and BeginFrame turns them into the state that the getters report.
 */
#include "engine/platform/Input.h"

#include "support/EngineTest.h"

using namespace Engine;
using InputTest = EngineTest;

namespace {

/// The next frames of touches, such as "1B 2S|1E": each finger's id and the initial of its phase.
std::string Watch(int frames) {
    std::string seen;
    for (int frame = 0; frame < frames; ++frame) {
        Input::BeginFrame();
        // The letters stand in the order of the phase's values, which index the string.
        for (const Touch& touch : Input::Touches()) seen += std::to_string(touch.id) + "BMSEC"[int(touch.phase)];
        seen += '|';
    }
    return seen;
}

}  // namespace

TEST_F(InputTest, TapsQuickerThanAFrameShowEveryPhase) {
    for (int tap = 0; tap < 2; ++tap) {
        Input::PressTouch(1, {5, 5});
        Input::ReleaseTouch(1, {5, 5});
    }
    // A finger shows one phase per frame, so two taps made at once spread over four frames, and
    // the fifth is empty.
    EXPECT_EQ(Watch(5), "1B|1E|1B|1E||");
}

TEST_F(InputTest, FingersKeepTheirOwnPhasesAndMovement) {
    Input::PressTouch(1, {10, 10});
    EXPECT_EQ(Watch(2), "1B|1S|");

    Input::MoveTouch(1, {12, 10});
    Input::MoveTouch(1, {15, 20});
    Input::PressTouch(2, {90, 90});
    // Finger 3 was never pressed, so its release leaves no trace.
    Input::ReleaseTouch(3, {0, 0});
    EXPECT_EQ(Watch(1), "1M2B|");
    // Both moves fall into one frame and add up: from (10, 10) to (15, 20).
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(5, 10));
    EXPECT_TRUE(Input::PointerDown());
    EXPECT_EQ(Input::PointerPosition(), Vec2(90, 90));

    Input::CancelTouches();
    EXPECT_EQ(Watch(2), "1C2C||");
    EXPECT_EQ(Input::PointerPosition(), Vec2(15, 20));
}

TEST_F(InputTest, KeysLastOneFrame) {
    Input::PressBack();
    Input::Type("hé");
    Input::BeginFrame();
    EXPECT_TRUE(Input::BackPressed());
    EXPECT_EQ(Input::TypedText(), "hé");
    Input::BeginFrame();
    EXPECT_FALSE(Input::BackPressed());
    EXPECT_EQ(Input::TypedText(), "");
}
