#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame. It is seen as Began for one frame and as Ended or Canceled for a later one.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    /// Screen pixels from the bottom left.
    Vec2 position{};
    /// Movement since the last frame.
    Vec2 delta{};

    bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// What the player did since the last frame. The canvas consumes none of it. The left mouse button is a finger.
namespace Input {

/// Oldest finger first.
const std::vector<Touch>& Touches();
int TouchCount();

/// A finger came down, is on the screen, or lifted in this frame.
bool PointerDown();
bool PointerHeld();
bool PointerUp();
/// Where a finger has just come down; else where the oldest finger is, or the last one was.
Vec2 PointerPosition();
/// The right mouse button came down in this frame.
bool SecondaryDown();

/// The back key (Escape) was pressed in this frame.
bool BackPressed();
/// What was typed in this frame, with '\b' for Backspace and '\n' for Enter.
const std::string& TypedText();
/// Whether a text field wants the keyboard.
void SetTextEntry(bool wanted);
bool IsTextEntry();

// The window, the pilot and tests feed input through these. It is seen from the next frame on.
void PressTouch(int id, Vec2 position);
void MoveTouch(int id, Vec2 position);
void ReleaseTouch(int id, Vec2 position);
/// Takes every finger off without a click, as when the game loses the screen.
void CancelTouches();
void PressSecondary();
void PressBack();
void Type(std::string_view text);

/// Called by the runtime before anything else in a frame.
void BeginFrame();

}  // namespace Input
}  // namespace Engine
