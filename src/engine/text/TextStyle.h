#pragma once

namespace Engine {

/// What decides the shapes and places of a text's glyphs.
struct TextStyle {
    /// The height of an em, in the units of the box.
    float size = 40;
    /// A text that does not fit its box shrinks, but not below this share of `size`; 1 never shrinks.
    float minScale = 1;
    /// Multiplies the distance from one line to the next.
    float lineSpacing = 1;
    bool bold = false;
    bool richText = true;
    bool wrap = true;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace Engine
