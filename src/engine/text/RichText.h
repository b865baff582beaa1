#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {

struct TextStyle;

/// A text with its tags taken out and applied to the characters between them.
///
/// The tags are <b>, <color=name>, <color=#RRGGBB[AA]>, <size=units> and <size=percent%>, in any case. Names are the
/// palette's. Tags nest, and last until </b>, </color> or </size>. Anything else in angle brackets is ordinary text.
struct RichText {
    struct Look {
        bool bold = false;
        /// Relative to the style's size.
        float scale = 1;
        /// None where the label's own colour holds.
        std::optional<Color> color;
    };

    RichText(std::string_view markup, const TextStyle& style);

    std::u32string characters;
    /// One for each character.
    std::vector<Look> looks;
};

}  // namespace Engine
