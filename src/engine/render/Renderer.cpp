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

/// The overlay canvases, painted apart from the cameras' so that both can be painted before either is sent.
struct Overlays {
    CanvasRenderer canvas;
    /// Painted in this frame already, while the last camera on the screen was drawn.
    bool isPainted = false;
};

void PaintOverlays() {
    Overlays& overlays = PerRun<Overlays>();
    overlays.canvas.Paint(CanvasView::Overlays());
    overlays.isPainted = true;
}

/// The last camera on the screen paints the overlays too, while the driver draws its scene.
void DrawCamera(Camera& camera, bool paintsOverlays) {
    CanvasRenderer& canvases = CanvasRenderer::Get();
    DrawScene(camera, [&] {
        canvases.Paint(CanvasView::Through(camera));
        if (paintsOverlays) Faults::Guard(nullptr, PaintOverlays);
    });
    canvases.Submit(camera.PixelSize());
}

void DrawOverlays() {
    Gpu::BindScreen();
    // A software driver draws what came before while the overlays are painted or sent.
    Gpu::Flush();
    if (!PerRun<Overlays>().isPainted) PaintOverlays();
    PerRun<Overlays>().canvas.Submit(Screen::Size());
}

}  // namespace

void Renderer::Step() {
    Drawable::StepAll();
    DebugLines::Step();
}

void Renderer::DrawFrame() {
    Gpu::Counters() = {};
    PerRun<Overlays>().isPainted = false;
    const List<Ref<Camera>> cameras = Camera::All();
    for (const Ref<Camera>& camera : cameras) {
        if (camera->Target()) Faults::Guard(camera.Get(), [&] { DrawCamera(*camera, false); });
    }

    Ref<Camera> lastOnScreen;
    bool screenCovered = false;
    for (const Ref<Camera>& camera : cameras) {
        if (camera->Target()) continue;
        lastOnScreen = camera;
        screenCovered = screenCovered || CoversOutput(*camera);
    }
    // A software driver pays a fill of every pixel for a clear. Where a camera's picture replaces them all, there is
    // nothing to clear, as the canvases clear the depth that they use themselves; a GPU clears its tiles on the chip.
    Gpu::BindScreen();
    if (!screenCovered || !Gpu::IsSoftware()) Gpu::Clear(Color::Black());
    // Only the canvases drawn onto the window share its depth; those of a camera's target keep to their own.
    CanvasRenderer::BeginFrame();
    for (const Ref<Camera>& camera : cameras) {
        if (!camera->Target()) Faults::Guard(camera.Get(), [&] { DrawCamera(*camera, camera == lastOnScreen); });
    }
    Faults::Guard(nullptr, DrawOverlays);
    CanvasRenderer::EndFrame();
    Faults::Guard(nullptr, [] { OnFrameDrawn().Raise(); });
}

Event<>& Renderer::OnFrameDrawn() {
    return PerRun<FrameDrawn>();
}

}  // namespace Engine
