#pragma once

#include "engine/canvas/CanvasView.h"
#include "engine/canvas/paint/Painter.h"
#include "engine/render/gl/Geometry.h"

namespace Engine {

/// Has graphics paint themselves, and sends the result to the bound target.
class CanvasRenderer {
public:
    CanvasRenderer();

    static CanvasRenderer& Get();

    /// Between these, the canvases drawn onto the window share its depth: each paints in front of those painted
    /// before it, so that the first to send anything that uses depth clears it for all of them.
    static void BeginFrame();
    static void EndFrame();

    /// `surface` is the size of the target, in pixels.
    void Draw(const std::vector<PlacedGraphic>& graphics, Vec2 surface);

    // Draw in two steps, for a target that is bound before and after. Painting needs no GL, so it may go on while a
    // software driver draws what came before.
    void Paint(const std::vector<PlacedGraphic>& graphics);
    void Submit(Vec2 surface);

private:
    void Paint(const PlacedGraphic& placed);
    /// Joins the batches into the one list of vertices and indices that is sent.
    void Gather();
    void Send(Vec2 surface);

    Painter m_Painter;
    Geometry m_Geometry;
    std::vector<Painter::Vertex> m_Vertices;
    std::vector<uint32_t> m_Indices;
    /// Where the indices of the marks begin, and how many each batch has.
    size_t m_Marks = 0;
    std::vector<size_t> m_MarkCounts;
};

}  // namespace Engine
