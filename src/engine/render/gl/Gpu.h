#pragma once

#include "engine/math/Color.h"
#include "engine/render/gl/Bitmap.h"

namespace Engine {

/// How a draw combines with what is there. Every blended shader writes premultiplied colour.
enum class Blend {
    Opaque,
    Premultiplied,
    /// As `Premultiplied`, but only ever lowers the target's alpha, which then holds how much each pixel glows.
    Matte,
};

enum class Depth { Ignore, Test, TestAndWrite };

/// What was drawn since the frame began.
struct DrawCounters {
    int draws = 0;
    int triangles = 0;
};

/// The little global state of GL that drawing needs. Pixel rectangles count from the bottom left.
namespace Gpu {

void SetState(Blend blend, Depth depth, bool cullBackFaces = false);
/// Off, a draw only tests and writes depth.
void SetColorWrites(bool on);
void SetScissor(int x, int y, int width, int height);
void ClearScissor();

/// Sends what follows to the whole window.
void BindScreen();
/// Clears the colour and depth of the bound target.
void Clear(const Color& color);
void ClearDepth();
/// Starts the driver on all that was sent so far, so that a software one draws it while more is being made.
void Flush();
/// Whether the bound target has a depth buffer.
bool HasDepth();
/// Reads back the bound target.
Bitmap ReadPixels(int width, int height);

DrawCounters& Counters();

/// Whether the processor does the drawing.
bool IsSoftware();

}  // namespace Gpu
}  // namespace Engine
