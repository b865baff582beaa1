#pragma once

#include <vector>

#include "engine/canvas/paint/Painter.h"

namespace Engine {

/// One distance field for a whole text, its bottom row first: the nearest glyph's at each texel. And the local box
/// from the middle of its first texel to that of its last, which is clear.
struct TextPrint {
    Vec2i size;
    std::vector<uint8_t> texels;
    Box2 box;
};

/// Gathers the fields of a text's glyphs into one, at their own sharpness. Drawn with the glyphs' edge and border,
/// it shows the text as a target that keeps depth shows its glyphs, each glyph's ink in front of every border; and a
/// text that shows many times over is then one quad, with no depth, where it was a quad for each glyph.
class TextPrinter {
public:
    /// The texels a local unit, which are best those of the glyphs' own fields.
    explicit TextPrinter(float texelsPerUnit) : m_TexelsPerUnit(texelsPerUnit) {}

    /// As the painter's, with the edge that the print will be drawn with. The page must hold its field in memory.
    void DrawGlyph(const Texture& page, const Box2& box, const Box2& uv, const Color& color, const GlyphEdge& edge,
                   const GlyphBorder& border = {});

    /// Nothing when no glyph had ink.
    TextPrint Finish() const;

private:
    struct Glyph {
        const Texture* page;
        /// The glyph's whole box, and the part of it that can show.
        Box2 box, uv, shows;
    };

    void Gather(const TextPrint& print, std::vector<float>& field, const Glyph& glyph) const;

    float m_TexelsPerUnit;
    std::vector<Glyph> m_Glyphs;
};

}  // namespace Engine
