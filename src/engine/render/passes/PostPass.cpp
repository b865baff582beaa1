/*
 * Gathers bloom from the camera's picture, blurs it along one axis and then the other, and
 * composes it with the picture and the shock waves onto the output. Each step reads what the one
 * before it drew, so their order is fixed.
 */
#include "engine/render/passes/PostPass.h"

#include "engine/render/Camera.h"
#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/Gpu.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/passes/CameraBuffers.h"

namespace Engine {
namespace {

constexpr size_t kMostWaves = 4;
constexpr float kBloomStrength = 0.7f;

/// The step between the blur's reads, in screen heights, so that halos look alike at any resolution.
constexpr float kBlurStep = 1.0f / 290;

void Filter(std::string_view name, Texture& source, const Vec2& step, RenderTarget& target) {
    target.Begin();
    Shader& shader = Shader::Use(name);
    shader.Set("uSource", source);
    shader.Set("uStep", step);
    DrawScreenTriangle();
}

void ApplyWaves(Shader& shader, const Camera& camera, const List<PostPass::Wave>& waves) {
    std::vector<Vec4> shapes, pushes;
    for (const PostPass::Wave& wave : waves) {
        const Vec3 centre = camera.WorldToViewport(wave.centre);
        if (centre.z <= 0 || shapes.size() == kMostWaves) continue;
        const float unit = camera.WorldToViewport(wave.centre + camera.Owner().Up()).y - centre.y;
        shapes.emplace_back(centre.x, centre.y, wave.radius * unit, wave.width * unit);
        pushes.emplace_back(wave.push * unit);
    }
    shader.Set("uWaveCount", int(shapes.size()));
    shader.Set("uWaves", shapes);
    shader.Set("uWavePushes", pushes);
    shader.Set("uAspect", camera.Aspect());
}

}  // namespace

void PostPass::Draw(Camera& camera) const {
    CameraBuffers& buffers = camera.Buffers();
    Gpu::SetState(Blend::Opaque, Depth::Ignore);
    Filter("BloomGather", buffers.picture, 1.0f / Vec2(camera.PixelSize()), buffers.bloom);
    // The blur goes by way of a scratch buffer, as a target cannot be read while it is drawn to.
    Filter("Blur", buffers.bloom, {kBlurStep / camera.Aspect(), 0}, buffers.bloomScratch);
    Filter("Blur", buffers.bloomScratch, {0, kBlurStep}, buffers.bloom);

    camera.BindOutput();
    Shader& shader = buffers.UseReader("Compose");
    shader.Set("uBloom", buffers.bloom, 1);
    shader.Set("uBloomStrength", kBloomStrength);
    ApplyWaves(shader, camera, m_Waves);
    DrawScreenTriangle();
}

}  // namespace Engine
