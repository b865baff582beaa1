#pragma once

/// The debug console on the screen: a button while it is closed, and while it is open a window over the game with
/// the options by category and the log. It is drawn after everything else, and fingers work it as they would the game.
namespace Engine::ConsoleWindow {

/// Starts drawing for the rest of this run. The console calls it when it is made available.
void Attach();

/// Remembers a finger that comes down between two drawn frames, so that a quick tap still reaches the console.
void Step();

}  // namespace Engine::ConsoleWindow
