/*
 * Drives the game in real time: each round pumps events, steps the simulation, draws, presents and
 * sleeps until the next frame is due. Events are pumped before each check for quitting, so a
 * request to quit also ends a paused loop.
 */
#include "engine/platform/FrameLoop.h"

#include <chrono>
#include <thread>

#include "engine/Runtime.h"
#include "engine/platform/Clock.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

namespace Engine {

namespace {

/// Seconds between looks at the events while the window is minimised.
constexpr double kPausedNap = 0.05;

double Now() {
    return static_cast<double>(Clock::MillisecondsSinceBoot()) / 1000;
}

void Sleep(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace

void RunFrameLoop(const Window& window) {
    EventPump events(window);
    FramePacer pacer(Now());
    for (events.Pump(); !Runtime::IsQuitRequested(); events.Pump()) {
        if (events.IsPaused()) {
            Sleep(kPausedNap);
            continue;
        }
        // Read anew each frame; a rate of 0 counts as 1, which avoids a division by zero.
        const double period = 1.0 / std::max(Time::TargetFrameRate(), 1);
        Runtime::Step(pacer.TakeStep(Now(), period));
        Faults::Guard(nullptr, Renderer::DrawFrame);
        window.Present();
        // When the frame is already late the time is negative, and the sleep returns at once.
        Sleep(pacer.NextFrameDue(period) - Now());
    }
}

}  // namespace Engine
