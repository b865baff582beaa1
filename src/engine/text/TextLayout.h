#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/text/RichText.h"
#include "engine/text/TextStyle.h"

namespace Engine {

class Typeface;

struct PlacedGlyph {
    const Typeface* face = nullptr;
    unsigned id = 0;
    /// On the baseline, from the bottom left corner of the box.
    Vec2 origin;
    /// The height of its em.
    float size = 0;
    std::optional<Color> color;
};

/// A text set in a box.
struct PlacedText {
    std::vector<PlacedGlyph> glyphs;
    int lineCount = 0;
    /// The style's size after shrinking.
    float size = 0;
    /// On the baseline, where a next character would go.
    Vec2 end;
    /// Even at its smallest it reaches out of the box, or a word had to be split.
    bool overflows = false;
};

/// A text, shaped once, that can then be measured and set in boxes of any size.
class TextLayout {
public:
    TextLayout(std::string_view markup, const TextStyle& style);

    /// The room that it takes at its full size, when lines may be this wide.
    Vec2 Measure(float width) const;
    /// `alignment` runs from (0, 0) for bottom left to (1, 1) for top right.
    PlacedText Place(Vec2 box, Vec2 alignment) const;
    /// Some character is in none of the fonts, and shows as an empty box.
    bool LacksGlyph() const;
    /// Without its tags.
    std::string PlainText() const;

private:
    /// Lengths below are in ems of the style's size, so that they hold however far the text shrinks.
    struct Glyph {
        const Typeface* face;
        unsigned id;
        int character;
        /// From the start of the text, were it all on one line.
        Vec2 origin;
    };

    struct Line {
        /// Its characters, without the spaces at which it was wrapped.
        int first, end;
        /// That of its largest character.
        float scale;
        /// Below the top of the text.
        float baseline;
    };

    struct Lines {
        std::vector<Line> lines;
        Vec2 extent{};
        bool splitsWord = false;

        bool FitIn(Vec2 room) const;
    };

    void Shape();
    Lines BreakLines(float width) const;
    /// Where the line that starts at `first` must end.
    int LineEnd(int first, float width) const;
    void AddLine(Lines& lines, int first, int end) const;
    float LargestSizeThatFits(Vec2 box) const;
    float Width(int first, int end) const { return m_Starts[end] - m_Starts[first]; }
    int Count() const { return static_cast<int>(m_Text.characters.size()); }

    TextStyle m_Style;
    RichText m_Text;
    std::vector<Glyph> m_Glyphs;
    /// Where each character starts, and after them where the text ends.
    std::vector<float> m_Starts;
    /// Whether a wrapped line may begin with each character.
    std::vector<bool> m_Breaks;
};

}  // namespace Engine
