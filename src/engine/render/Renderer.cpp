#include "engine/render/Renderer.h"

#include "engine/canvas/paint/CanvasRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Drawable.h"
#include "engine/render/passes/ScenePass.h"
#include "engine/scene/Screen.h"

namespace Engine {
namespace {

struct FrameDrawn : Event<> {};

void DrawCamera(Camera& camera) {
    CanvasRenderer& canvases = CanvasRenderer::Get();
    DrawScene(camera, [&] { canvases.Paint(CanvasView::Through(camera)); });
    canvases.Submit(camera.PixelSize());
}

void DrawOverlays() {
    Gpu::BindScreen();
    CanvasRenderer::Get().Draw(CanvasView::Overlays(), Screen::Size());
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
