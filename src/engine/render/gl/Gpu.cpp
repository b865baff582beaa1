/*
 * Sets the GL state that draws share, and clears or reads the bound target. The state is sticky:
 * both clears drop the scissor and leave depth writes on, so `SetState` belongs after a clear and
 * before a draw. `SetState` touches neither colour writes nor the scissor, which carry over from
 * one draw to the next.
 */
#include "engine/render/gl/Gpu.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/core/PerRun.h"
#include "engine/scene/Screen.h"

namespace Engine::Gpu {
namespace {

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

}  // namespace

void SetState(Blend blend, Depth depth, bool cullBackFaces) {
    Switch(GL_BLEND, blend != Blend::Opaque);
    // Matte scales the target's alpha by one minus the draw's: 0.8 under a draw of 0.25 becomes
    // 0.6, where Premultiplied gives 0.85.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, blend == Blend::Matte ? GL_ZERO : GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_DEPTH_TEST, depth != Depth::Ignore);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(depth == Depth::TestAndWrite);
    Switch(GL_CULL_FACE, cullBackFaces);
    glFrontFace(GL_CW);  // The world is left-handed.
}

void SetColorWrites(bool on) {
    glColorMask(on, on, on, on);
}

void SetScissor(int x, int y, int width, int height) {
    glEnable(GL_SCISSOR_TEST);
    // GL rejects a negative size and would keep the last rectangle; zero lets nothing through.
    glScissor(x, y, std::max(width, 0), std::max(height, 0));
}

void ClearScissor() {
    glDisable(GL_SCISSOR_TEST);
}

void BindScreen() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, Screen::Width(), Screen::Height());
}

void Clear(const Color& color) {
    ClearScissor();
    // `glClear` obeys the depth mask, which the last draw may have left off.
    glDepthMask(GL_TRUE);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void ClearDepth() {
    ClearScissor();
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void Flush() {
    glFlush();
}

bool HasDepth() {
    GLint bits = 0;
    glGetIntegerv(GL_DEPTH_BITS, &bits);
    return bits > 0;
}

Bitmap ReadPixels(int width, int height) {
    Bitmap bitmap(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // GL hands over the bottom row first. Of 5 rows, 0 swaps with 4 and 1 with 3; the middle one
    // stays.
    for (int y = 0; y < height / 2; ++y) {
        PackedColor* row = &bitmap.At(0, y);
        std::swap_ranges(row, row + width, &bitmap.At(0, height - 1 - y));
    }
    return bitmap;
}

bool IsSoftware() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

DrawCounters& Counters() {
    return PerRun<DrawCounters>();
}

}  // namespace Engine::Gpu
