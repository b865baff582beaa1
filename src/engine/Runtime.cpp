#include "engine/Runtime.h"

#include "engine/animation/Mixer.h"
#include "engine/animation/Tween.h"
#include "engine/audio/Audio.h"
#include "engine/physics/world/PhysicsWorld.h"
#include "engine/platform/Clock.h"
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

}  // namespace

void Runtime::Step(double seconds) {
    World& world = World::Get();

    Clock::Advance(seconds);
    Time::BeginFrame(seconds);
    Input::BeginFrame();
    Scenes::Step();
    world.StartNewComponents();

    // Input and the platform's answers.
    HttpRequest::PumpAll();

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
    Audio::Step();
    Renderer::Step();

    world.EndFrame();
    Preferences::EndFrame();
}

void Runtime::Pause(bool paused) {
    Audio::SetSuspended(paused);
    World::Get().NotifyPause(paused);
    if (paused) Preferences::FlushAndBackUp();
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
