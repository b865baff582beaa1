#pragma once

#include "engine/core/Action.h"

namespace Engine {

/// The frame, and the life of a run. The game's window, the pilot and the tests all drive this.
class Runtime {
public:
    /// Simulates one frame that took that long. Drawing is up to the caller, and changes nothing in play.
    static void Step(double seconds);

    /// The game goes to the background, or comes back.
    static void Pause(bool paused);

    /// While a screen of the platform, such as an advert, covers the game, it is paused as if in the background.
    /// Frames go on, but only for the canvas and for posted actions.
    static void SetCovered(bool covered);
    static bool IsCovered();

    /// Runs an action early in the next frame. This is how the platform's answers reach the game.
    static void Post(Action<> action);

    /// Asks whoever runs the frames to stop after this one.
    static void RequestQuit();
    static bool IsQuitRequested();
    static void CancelQuit();

    /// Raises the quit hooks while everything is alive, then shuts down.
    static void Quit();

    /// Destroys all objects and all PerRun state, with no quit hooks. A new run may start afterwards.
    static void Shutdown();
};

}  // namespace Engine
