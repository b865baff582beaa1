#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace Engine {

/// One face of one font file. All its lengths are in ems, with y up.
class Typeface {
public:
    /// A glyph as shaping placed it.
    struct Glyph {
        unsigned id = 0;
        /// The first character that it stands for.
        int character = 0;
        float advance = 0;
        Vec2 offset;
    };

    /// A straight piece of a glyph's outline.
    struct Edge {
        Vec2 from, to;
    };

    /// The installed face that comes closest to the family. Faces never change, and stay open once opened.
    static const Typeface& Get(const std::string& family, bool bold);

    Typeface(const std::string& path, int index);
    ~Typeface();

    bool Has(char32_t character) const;
    /// Glyphs for `count` characters from `first`, kerned and with their marks placed. The rest of `text` is context.
    std::vector<Glyph> Shape(std::u32string_view text, int first, int count) const;
    /// Closed loops, with curves flattened; none for a blank.
    std::vector<Edge> Outline(unsigned glyph) const;

private:
    struct Handles;
    std::unique_ptr<Handles> m_Handles;
};

}  // namespace Engine
