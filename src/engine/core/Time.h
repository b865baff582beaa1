#pragma once

#include "engine/core/PerRun.h"

namespace Engine {

/// The frame's clocks, in seconds. Game time follows the time scale; unscaled time is what really passed.
class Time {
public:
    /// The length of a physics step, in game time.
    static constexpr float kPhysicsStep = 1.0f / 60;

    /// A frame moves the game on by at most this much, however long it took.
    static constexpr float kLongestDelta = 0.1f;

    /// Game time since the last frame; inside a physics step, the length of the step.
    static float Delta() { return Now().inPhysicsStep ? kPhysicsStep : Now().delta; }

    /// Unclamped: it includes any time for which the game was suspended.
    static float UnscaledDelta() { return Now().unscaledDelta; }

    static float Elapsed() { return static_cast<float>(Now().elapsed); }
    static double UnscaledElapsed() { return Now().unscaledElapsed; }
    static int FrameCount() { return Now().frameCount; }

    /// A new scale holds from the next frame. At 0 updates go on with a delta of 0, and physics stops.
    static float Scale() { return Now().scale; }
    static void SetScale(float scale) { Now().scale = scale > 0 ? scale : 0; }

    static int TargetFrameRate() { return Now().targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { Now().targetFrameRate = framesPerSecond; }

    /// Physics runs ahead of game time by up to a step. This is how far into the last step the frame is, from 0 to 1.
    static float PhysicsBlend() { return 1 + Now().physicsDebt / kPhysicsStep; }

private:
    friend class Runtime;

    struct Clocks {
        float delta = 0;
        float unscaledDelta = 0;
        float scale = 1;
        float physicsDebt = 0;
        double elapsed = 0;
        double unscaledElapsed = 0;
        int frameCount = 0;
        int targetFrameRate = 60;
        bool inPhysicsStep = false;
    };

    static Clocks& Now() { return PerRun<Clocks>(); }

    static void BeginFrame(double seconds);

    /// Enters the next physics step that is due; false when none is left.
    static bool NextPhysicsStep();
};

}  // namespace Engine
