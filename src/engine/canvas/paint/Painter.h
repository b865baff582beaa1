#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/canvas/Projection.h"
#include "engine/render/gl/Bitmap.h"

namespace Engine {

class Texture;

/// The colours at the top and the bottom of a box.
struct Gradient {
    Gradient(const Color& color) : top(color), bottom(color) {}
    Gradient(const Color& top, const Color& bottom) : top(top), bottom(bottom) {}

    Color At(float height) const { return Math::Lerp(bottom, top, height); }

    Color top;
    Color bottom;
};

/// A box with round corners, which is sharp at any size.
struct RoundedBox {
    Box2 box;
    Gradient fill;

    /// At most half the shorter side, which makes a pill or a disc.
    float radius = 0;

    /// The width of a line inside the edge.
    float outline = 0;
    Color outlineColor;

    /// The width over which the edge fades.
    float blur = 0;

    /// Draws only this part of it.
    std::optional<Box2> crop;
};

/// How to read a distance field, whose values run from 0 outside to 1 inside, with the outline at a half.
struct GlyphEdge {
    /// The local distance over which the field goes from 0 to 1.
    float range = 1;

    /// Moves the edge outwards by this local distance: for borders, and for weight.
    float grow = 0;

    /// The local distance over which the edge fades, for shadows.
    float blur = 0;

    /// How far inside the box the ink begins at the least, less what filtering may blur. The quad leaves out the part
    /// of that which nothing reaches, as blending the empty margins of many glyphs costs a software driver dearly.
    float margin = 0;
};

/// A border round a glyph, drawn with it in one quad.
struct GlyphBorder {
    /// Local units beyond the glyph's edge. None, no border.
    float width = 0;
    Color color;
};

/// Where a glyph draws, and how its field is read there.
struct GlyphQuad {
    /// The part of the glyph's box that can show, and its uv.
    Box2 box;
    Box2 uv;
    /// The field's values at the edges of the ink and of the border, and how fast it fades across them.
    float level = 0.5f;
    float steepness = 1;
    float outer = 0.5f;
    bool bordered = false;
};

/// What a material does to the pixels of a graphic.
struct PaintEffect {
    float grey = 0;
    float glow = 0;

    /// A bright slanted band: its middle as a value of x + y / 2 in pixels, and its reach. No reach, no band.
    float shineAt = 0;
    float shineReach = 0;

    bool operator==(const PaintEffect&) const = default;
};

/// Turns what graphics draw into few batches of clipped triangles in pixels. It needs no GL.
class Painter {
public:
    /// A field is a whole text's, which needs no depth to keep ink before borders.
    enum class Mode { Shape, Picture, Glyph, Field };

    struct Vertex {
        Vec2 position;
        Vec2 uv;

        /// A shape's inner half size, radius and outline; a glyph's edge value, steepness and the edge value of its
        /// border.
        Vec4 form;
        PackedColor color;
        PackedColor outlineColor;

        /// From 1 down by `kDepthStep` for each state set: what a graphic paints lies in front of what came before it.
        float depth = 1;
    };

    /// Triangles that one draw can take.
    struct Batch {
        Mode mode = Mode::Shape;
        Texture* texture = nullptr;
        PaintEffect effect;
        Box2 cover;
        std::vector<Vertex> vertices;
        std::vector<uint32_t> indices;
    };

    /// What holds for all that one graphic draws.
    struct State {
        Projection projection;

        /// In pixels.
        Box2 clip;

        /// Pixels to a unit when nothing is being scaled, by which vector pictures choose their sharpness.
        float restScale = 1;
        Color tint;

        /// Draws everything in the tint's colour alone, and moved: for shadows.
        bool silhouette = false;
        Vec2 offset;
        PaintEffect effect;
    };

    // For graphics. Boxes are in the graphic's own space, and uv.min belongs to the box's bottom left corner.

    void DrawRect(const Box2& box, const Gradient& color);
    void DrawRounded(const RoundedBox& shape);

    /// The texture holds premultiplied colour.
    void DrawPicture(Texture& texture, const Box2& box, const Box2& uv, const Gradient& color);

    /// The texture holds a distance field in its one channel.
    void DrawGlyph(Texture& texture, const Box2& box, const Box2& uv, const Gradient& color, const GlyphEdge& edge,
                   const GlyphBorder& border = {});

    /// The field of a whole text from a TextPrinter, drawn as its glyphs would be, in one go.
    void DrawField(Texture& texture, const Box2& box, const Box2& uv, const Gradient& color, const GlyphEdge& edge,
                   const GlyphBorder& border = {});

    /// How DrawGlyph draws a glyph where an unblurred edge fades over `unitsPerPixel`.
    static GlyphQuad PlaceGlyph(const Box2& box, const Box2& uv, const GlyphEdge& edge, const GlyphBorder& border,
                                float unitsPerPixel);

    /// Until ClearCuts, keeps only what lies on the side of a local line to which `inward` points.
    void Cut(Vec2 point, Vec2 inward) { m_Cuts.push_back({point, inward}); }
    void ClearCuts() { m_Cuts.clear(); }

    float RestScale() const { return m_State.restScale; }

    /// Whether a glyph may be drawn over its border in one go even where a neighbour's border reaches it: the target
    /// then keeps depth, and the glyph's ink stays in front of the borders of the rest of its graphic.
    bool KeepsInkBeforeBorders() const { return m_KeepsInkBeforeBorders; }

    // For the canvas.

    /// The difference in depth from one state to the next.
    static constexpr float kDepthStep = 1.0f / (1 << 19);

    const State& CurrentState() const { return m_State; }
    void SetState(const State& state);
    std::span<const Batch> Batches() const { return {m_Batches.data(), m_BatchCount}; }

    /// Forgets the batches, but keeps their memory. Depth goes on from `firstState`, so that all that is painted lies
    /// in front of what another painter painted with as many states.
    void Clear(bool keepsInkBeforeBorders = false, uint32_t firstState = 0) {
        m_BatchCount = 0;
        m_StateCount = firstState;
        m_Depth = DepthAfter(firstState);
        m_KeepsInkBeforeBorders = keepsInkBeforeBorders;
    }

    /// How many states were set since the batches were cleared, counting from the first.
    uint32_t StateCount() const { return m_StateCount; }

private:
    struct Corner {
        Vec2 position;
        Vec2 uv;
        Color color;
    };

    struct HalfPlane {
        Vec2 point;
        Vec2 inward;
    };

    /// What is the same at every corner of a quad.
    struct Ink {
        Mode mode;
        Texture* texture = nullptr;
        Vec4 form;
        Color outlineColor;
    };

    void DrawQuad(const Box2& box, const Box2& uv, const Gradient& color, const Ink& ink);
    void DrawDistance(Mode mode, Texture& texture, const Box2& box, const Box2& uv, const Gradient& color,
                      const GlyphEdge& edge, const GlyphBorder& border);
    void CutPolygon(const HalfPlane& plane);
    void EmitPolygon(const Box2& cover, const Ink& ink);
    Batch& BatchFor(const Box2& cover, const Ink& ink);
    PackedColor Finish(const Color& color) const;

    /// Past a million states the last ones share a depth, which only leaves more to draw.
    static float DepthAfter(uint32_t states) { return std::max(1 - float(states) * kDepthStep, -1.0f); }

    /// The local distance over which an edge fades: a pixel, or more if it is blurred.
    float EdgeWidth(float blur) const { return std::max(blur, m_UnitsPerPixel); }

    State m_State;
    uint32_t m_StateCount = 0;
    float m_Depth = 1;
    bool m_KeepsInkBeforeBorders = false;
    float m_UnitsPerPixel = 1;
    std::vector<HalfPlane> m_Cuts;
    std::vector<Corner> m_Polygon;
    std::vector<Corner> m_Scratch;
    std::vector<Batch> m_Batches;
    size_t m_BatchCount = 0;
};

}  // namespace Engine
