#include "engine/render/passes/ScenePass.h"

#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Drawable.h"
#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/passes/CameraBuffers.h"
#include "engine/render/passes/DrawList.h"
#include "engine/render/passes/Lighting.h"

namespace Engine {
namespace {

View ViewOf(const Camera& camera) {
    const SceneObject& eye = camera.Owner();
    return {camera.ViewProjection(),
            camera.GetFrustum(),
            eye.Right(),
            eye.Up(),
            eye.Forward(),
            camera.Occlusion() ? &camera.Occlusion() : nullptr};
}

void DrawSky(const Lighting& lighting, bool glowInAlpha) {
    Gpu::SetState(Blend::Opaque, Depth::Test);
    Shader& shader = Shader::Use("Sky");
    lighting.ApplyBackdrop(shader);
    shader.Set("uAlpha", glowInAlpha ? 0.0f : 1.0f);
    DrawScreenTriangle();
}

void DrawSamples(Camera& camera, const Lighting& lighting, DrawList& list) {
    const bool glowInAlpha = camera.HasPostProcessing();
    list.meshes.DrawShadows();

    camera.Buffers().samples.Begin();
    // The sky covers whatever the meshes leave, so clearing its colour as well would cost a software driver a fill of
    // every pixel. A GPU clears its tiles on the chip, where it would otherwise read back the last frame's.
    const bool hasSky = lighting.HasSky() || glowInAlpha;
    if (hasSky && Gpu::IsSoftware()) {
        Gpu::ClearDepth();
    } else {
        Gpu::Clear(camera.Background());
    }
    list.meshes.DrawOpaque(glowInAlpha);
    if (hasSky) DrawSky(lighting, glowInAlpha);
    list.decals.Draw(glowInAlpha);
    list.meshes.DrawSeeThrough(glowInAlpha);
    list.effects.Draw(glowInAlpha);
    DebugLines::Draw(list.view.viewProjection);
}

void CopyOut(Camera& camera) {
    camera.BindOutput();
    Gpu::SetState(CoversOutput(camera) ? Blend::Opaque : Blend::Premultiplied, Depth::Ignore);
    camera.Buffers().UseReader("Copy");
    DrawScreenTriangle();
}

}  // namespace

bool CoversOutput(const Camera& camera) {
    // A picture on a background that is not clear covers what lies below it, and needs no blending; post-processing
    // composes every pixel without blending.
    return camera.Target() || camera.Background().a >= 1 || camera.HasPostProcessing();
}

void DrawScene(Camera& camera, const Function<void()>& meanwhile) {
    const View view = ViewOf(camera);
    const Lighting lighting(camera);
    DrawList list(view, lighting, camera.Buffers().meshes);
    for (const Ref<Drawable>& drawable : Drawable::All()) {
        if (camera.CullingMask().Contains(drawable->Owner().Layer())) drawable->Submit(list);
    }
    DrawSamples(camera, lighting, list);
    camera.Buffers().samples.ResolveInto(camera.Buffers().picture);

    camera.BindOutput();
    Gpu::Flush();
    meanwhile();
    camera.HasPostProcessing() ? list.post.Draw(camera) : CopyOut(camera);
}

}  // namespace Engine
