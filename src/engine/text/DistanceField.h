#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/text/Typeface.h"

namespace Engine {

/// A picture of how far each texel lies from a glyph's outline. One such picture draws the glyph, and a border round
/// it, sharply at any size.
struct DistanceField {
    static constexpr int kTexelsPerEm = 56;
    /// Texels from the outline at which the values reach 0 outside and 255 inside; the outline is halfway.
    static constexpr int kSpread = 10;

    explicit DistanceField(std::span<const Typeface::Edge> outline);

    /// The bottom left corner, in texels from the glyph's origin.
    int left = 0, bottom = 0;
    int width = 0, height = 0;
    /// Bottom row first.
    std::vector<uint8_t> texels;
};

}  // namespace Engine
