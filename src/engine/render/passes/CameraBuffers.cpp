/*
 * Sizes one camera's targets, with the bloom targets a quarter of the picture along each side, and
 * picks the shader variant by the sample count those targets were made with.
 */
#include "engine/render/passes/CameraBuffers.h"

#include "engine/render/Quality.h"
#include "engine/render/gl/Gpu.h"
#include "engine/render/gl/Shader.h"

namespace Engine {
namespace {

int SampleCount() {
    // A set quality value wins; otherwise software rendering gets one sample.
    return Quality::Current().multisample.value_or(!Gpu::IsSoftware()) ? 4 : 1;
}

}  // namespace

CameraBuffers::CameraBuffers(Vec2i size)
    : samples(size, SampleCount(), &picture), picture(size), bloom(size / 4), bloomScratch(size / 4) {}

bool CameraBuffers::Suits(Vec2i size) const {
    return picture.Size() == size && samples.Samples() == SampleCount();
}

Shader& CameraBuffers::UseReader(std::string_view name) {
    Shader& shader = Shader::Use(fmt::format("{}{}", name, samples.Samples() > 1 ? "" : " SMOOTH"));
    shader.Set("uSource", picture);
    shader.Set("uPixelSize", 1.0f / Vec2(picture.Size()));
    return shader;
}

}  // namespace Engine
