/*
 * Runs a frame in a fixed order: time, input and posted actions, then either the few steps of a
 * covered game or scenes, physics, updates, animation and output. Animation comes between the
 * update and the late update, so late hooks see this frame's poses. Two flags kept for the run,
 * background and covered, decide together when the world and the sound are told of a pause.
 */
#include "engine/Runtime.h"

#include "engine/animation/Mixer.h"
#include "engine/animation/Tween.h"
#include "engine/audio/Audio.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/input/PointerRouter.h"
#include "engine/physics/world/PhysicsWorld.h"
#include "engine/platform/Clock.h"
#include "engine/platform/ConsoleWindow.h"
#include "engine/platform/Heap.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {

struct QuitState {
    bool requested = false;
};

struct PlatformState {
    bool inBackground = false;
    bool covered = false;
    std::vector<Action<>> posted;
};

void RunPosted() {
    // The list is taken out before it is run, so an action that posts another neither disturbs
    // this loop nor keeps it going: the new one waits for the next frame.
    for (const Action<>& action : std::exchange(PerRun<PlatformState>().posted, {})) Faults::Guard(nullptr, action);
}

/// All that goes on while the game is covered.
void StepCover() {
    PointerRouter::Get().Step();
    ConsoleWindow::Step();
    Canvases::Step();
    World::Get().EndFrame();
    Preferences::EndFrame();
}

void NotifyPause(bool paused) {
    Audio::SetSuspended(paused);
    World::Get().NotifyPause(paused);
    if (paused) Preferences::FlushAndBackUp();
}

}  // namespace

void Runtime::Step(double seconds) {
    World& world = World::Get();

    Clock::Advance(seconds);
    const float scale = Time::Scale();
    // The frame begins at scale 0 while covered, and the game's own scale is put back at once, so
    // that it is unchanged when the cover goes.
    if (IsCovered()) Time::SetScale(0);
    Time::BeginFrame(seconds);
    Time::SetScale(scale);

    // The platform's input and answers.
    Input::BeginFrame();
    HttpRequest::PumpAll();
    RunPosted();
    // Asked again after the posted actions, since one of them may have covered the game or
    // uncovered it.
    if (IsCovered()) return StepCover();

    Scenes::Step();
    world.StartNewComponents();
    PointerRouter::Get().Step();
    ConsoleWindow::Step();

    // Physics.
    PhysicsWorld& physics = PhysicsWorld::Get();
    while (Time::NextPhysicsStep()) {
        physics.BeginStep();
        world.StepPhysicsHooks();
        physics.FinishStep();
    }
    physics.FinishFrame();

    // The game.
    world.Update();
    world.StartNewComponents();
    Routines::Step();

    // Tweens, then animation with its events.
    Tweens::Step();
    Mixer::StepAll();

    world.LateUpdate();
    world.StartNewComponents();
    Mixer::PoseNewcomers();

    // What follows the game: cameras, effects, layout, sound.
    Canvases::Step();
    Audio::Step();
    Renderer::Step();

    world.EndFrame();
    Preferences::EndFrame();
    Heap::KeepLargePages();
}

void Runtime::Pause(bool paused) {
    PerRun<PlatformState>().inBackground = paused;
    // A cover has already paused the game. If it goes to the background under an advert, comes
    // back and is then uncovered, it hears of one pause and one return.
    if (!IsCovered()) NotifyPause(paused);
}

void Runtime::SetCovered(bool covered) {
    PlatformState& state = PerRun<PlatformState>();
    if (std::exchange(state.covered, covered) == covered) return;
    Input::CancelTouches();
    if (!state.inBackground) NotifyPause(covered);
}

bool Runtime::IsCovered() {
    return PerRun<PlatformState>().covered;
}

void Runtime::Post(Action<> action) {
    PerRun<PlatformState>().posted.push_back(std::move(action));
}

void Runtime::RequestQuit() {
    PerRun<QuitState>().requested = true;
}

bool Runtime::IsQuitRequested() {
    return PerRun<QuitState>().requested;
}

void Runtime::CancelQuit() {
    PerRun<QuitState>().requested = false;
}

void Runtime::Quit() {
    // The hooks come before the flush, so that preferences they set are still saved.
    World::Get().NotifyQuit();
    Preferences::FlushAndBackUp();
    Shutdown();
}

void Runtime::Shutdown() {
    World::Get().DestroyEverything();
    Routines::StopAll();
    ReleasePerRunState();
}

}  // namespace Engine
