#pragma once

#include <deque>
#include <map>

#include "engine/math/Bounds.h"
#include "engine/render/gl/Texture.h"

namespace Engine {

class Typeface;

/// The distance fields of the glyphs that have been drawn so far, packed into textures.
class GlyphAtlas {
public:
    /// The distance in ems over which a field goes from 0 to 1.
    static const float kRange;

    /// The least distance in ems from the edge of an entry's box to its ink.
    static const float kMargin;
    /// In ems: how far filtering may carry the value of a texel.
    static const float kTexel;

    struct Entry {
        /// Null for a glyph with no ink.
        Texture* page = nullptr;
        Box2 uv;
        /// In ems from the glyph's origin, with the field's margin.
        Box2 box;
    };

    /// Makes the field on first use.
    static const Entry& Get(const Typeface& face, unsigned glyph);

private:
    Entry Add(const Typeface& face, unsigned glyph);
    /// The corner of a free rectangle on the last page.
    Vec2i Reserve(Vec2i size);

    std::map<std::pair<const Typeface*, unsigned>, Entry> m_Entries;
    std::deque<Texture> m_Pages;

    /// A page fills row by row.
    Vec2i m_Next;
    int m_RowHeight = 0;
};

}  // namespace Engine
