#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Drawable.h"
#include "engine/render/passes/ScenePass.h"

namespace Engine {
namespace {

struct FrameDrawn : Event<> {};

void DrawCamera(Camera& camera) {
    DrawScene(camera);
    // The camera's world-space canvases. Its target is bound, and has no depth buffer.
}

void DrawOverlays() {
    Gpu::BindScreen();
    // The overlay canvases.
}

}  // namespace

void Renderer::Step() {
    Drawable::StepAll();
    DebugLines::Step();
}

void Renderer::DrawFrame() {
    Gpu::Counters() = {};
    const List<Ref<Camera>> cameras = Camera::All();
    for (const Ref<Camera>& camera : cameras) {
        if (camera->Target()) Faults::Guard(camera.Get(), [&] { DrawCamera(*camera); });
    }

    Gpu::BindScreen();
    Gpu::Clear(Color::Black());
    for (const Ref<Camera>& camera : cameras) {
        if (!camera->Target()) Faults::Guard(camera.Get(), [&] { DrawCamera(*camera); });
    }
    Faults::Guard(nullptr, DrawOverlays);
    Faults::Guard(nullptr, [] { OnFrameDrawn().Raise(); });
}

Event<>& Renderer::OnFrameDrawn() {
    return PerRun<FrameDrawn>();
}

}  // namespace Engine
