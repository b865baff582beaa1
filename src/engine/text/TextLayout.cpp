/*
 * Turns marked-up text into placed glyphs. The constructor shapes the whole text once, as if on
 * one endless line, in units of the style's size, and sums up where each character starts. The
 * width of any stretch is then a difference of two sums, so lines can be broken again for each
 * width or size without new shaping. Place first settles the size, then breaks the lines at that
 * size and shifts each line's glyphs into the box.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <numeric>

#include "engine/text/Fonts.h"
#include "engine/text/LineBreaks.h"
#include "engine/text/Typeface.h"
#include "engine/text/Unicode.h"

namespace Engine {
namespace {

// Every script shares these, in ems, so that a layout holds in every language. They centre capitals in their line;
// the gap makes room for stacked Thai and Vietnamese marks.
constexpr float kAscent = 0.96f;
constexpr float kDescent = 0.24f;
constexpr float kLineGap = 0.12f;

/// In ems. A text must still fit a box that was given its measured size, whatever rounding did to that.
constexpr float kSlack = 0.01f;
// Each step halves the range: between sizes 20 and 40, seven steps leave an uncertainty of 20 /
// 128, about 0.16.
constexpr int kShrinkSteps = 7;

}  // namespace

TextLayout::TextLayout(std::string_view markup, const TextStyle& style) : m_Style(style), m_Text(markup, style) {
    Shape();
    if (style.wrap) m_Breaks = FindLineBreaks(m_Text.characters);
}

void TextLayout::Shape() {
    const std::u32string& characters = m_Text.characters;
    const std::vector<RichText::Look>& looks = m_Text.looks;

    // None for a line break. A mark stays in the face of its letter, or it could not be placed on it.
    std::vector<const Typeface*> faces(Count());
    for (int i = 0; i < Count(); ++i) {
        if (characters[i] == '\n') continue;
        const bool follows =
            i > 0 && faces[i - 1] && Unicode::IsMark(characters[i]) && faces[i - 1]->Has(characters[i]);
        faces[i] = follows ? faces[i - 1] : &Fonts::FaceFor(characters[i], looks[i].bold);
    }

    m_Starts.assign(Count() + 1, 0);
    float pen = 0;
    for (int first = 0, end = 0; first < Count(); first = end) {
        // A run shares one face and one scale. Line breaks have no face, so they form runs of
        // their own that are skipped and keep a width of 0.
        const float scale = looks[first].scale;
        while (end < Count() && faces[end] == faces[first] && looks[end].scale == scale) ++end;
        if (!faces[first]) continue;
        for (const Typeface::Glyph& glyph : faces[first]->Shape(characters, first, end - first)) {
            m_Glyphs.push_back({faces[first], glyph.id, glyph.character, Vec2(pen, 0) + glyph.offset * scale});
            // Stored one place on, so that the sum below turns advances 0.5 and 0.6 into starts 0,
            // 0.5 and 1.1. Several glyphs of one character add up, and a character without a glyph
            // gets no width.
            m_Starts[glyph.character + 1] += glyph.advance * scale;
            pen += glyph.advance * scale;
        }
    }
    std::partial_sum(m_Starts.begin(), m_Starts.end(), m_Starts.begin());
}

Vec2 TextLayout::Measure(float width) const {
    // An empty text needs its own case, since BreakLines gives it one line, 1.2 ems high.
    return Count() == 0 ? Vec2() : BreakLines(width / m_Style.size).extent * m_Style.size;
}

PlacedText TextLayout::Place(Vec2 box, Vec2 alignment) const {
    const float size = LargestSizeThatFits(box);
    const Vec2 room = box / size;
    const Lines broken = BreakLines(room.x);
    PlacedText placed{.lineCount = static_cast<int>(broken.lines.size()),
                      .size = size,
                      .overflows = Count() > 0 && !broken.FitIn(room)};

    // Heights count upwards from the bottom of the box, baselines downwards from the top of the
    // text. With room 3, extent 1.2 and alignment 0.5, the top is at 2.1.
    const float top = broken.extent.y + (room.y - broken.extent.y) * alignment.y;
    auto glyph = m_Glyphs.begin();
    for (const Line& line : broken.lines) {
        const float left = (room.x - Width(line.first, line.end)) * alignment.x;
        const Vec2 shift(left - m_Starts[line.first], top - line.baseline);
        // The iterator carries on from line to line, so glyphs must be in character order. Spaces
        // trimmed from a line's end are met by the next line, and skipped as spaces.
        for (; glyph != m_Glyphs.end() && glyph->character < line.end; ++glyph) {
            if (Unicode::IsSpace(m_Text.characters[glyph->character])) continue;
            const RichText::Look& look = m_Text.looks[glyph->character];
            placed.glyphs.push_back(
                {glyph->face, glyph->id, (glyph->origin + shift) * size, look.scale * size, look.color});
        }
        // Overwritten by each line, so the end of the last one remains.
        placed.end = (Vec2(m_Starts[line.end], 0) + shift) * size;
    }
    return placed;
}

bool TextLayout::LacksGlyph() const {
    // Glyph 0 is what a font gives for a character it lacks.
    return std::ranges::any_of(m_Glyphs, [](const Glyph& glyph) { return glyph.id == 0; });
}

std::string TextLayout::PlainText() const {
    return Unicode::Encode(m_Text.characters);
}

bool TextLayout::Lines::FitIn(Vec2 room) const {
    return !splitsWord && extent.x <= room.x + kSlack && extent.y <= room.y + kSlack;
}

TextLayout::Lines TextLayout::BreakLines(float width) const {
    const std::u32string& characters = m_Text.characters;
    Lines lines;
    // Running up to and including Count() gives a text that ends in a line break its last, empty
    // line: "a\n" has two.
    for (int first = 0; first <= Count();) {
        const int end = LineEnd(first, width);
        const bool wrapped = end < Count() && characters[end] != '\n';
        int visibleEnd = end;
        while (wrapped && visibleEnd > first && Unicode::IsSpace(characters[visibleEnd - 1])) --visibleEnd;
        AddLine(lines, first, visibleEnd);
        // Only LineEnd's wrapping makes a line wrapped, so m_Breaks is never read when the style
        // does not wrap.
        lines.splitsWord |= wrapped && !m_Breaks[end];
        first = wrapped ? end : end + 1;
    }
    return lines;
}

int TextLayout::LineEnd(int first, float width) const {
    int lastBreak = first;
    int i = first;
    for (; i < Count() && m_Text.characters[i] != '\n'; ++i) {
        // The first character is accepted however wide it is, or BreakLines would never move on.
        if (!m_Style.wrap || i == first) continue;
        // Noted before the width is tested, so a character that overflows can itself begin the
        // next line. In "ab cd", if "c" is too wide, the line ends at 3, and BreakLines trims the
        // space.
        if (m_Breaks[i]) lastBreak = i;
        // Spaces may hang over the edge, and a character with no width of its own is part of the one before it.
        const bool takesRoom = Width(i, i + 1) > 0 && !Unicode::IsSpace(m_Text.characters[i]);
        if (takesRoom && Width(first, i + 1) > width + kSlack) return lastBreak > first ? lastBreak : i;
    }
    return i;
}

void TextLayout::AddLine(Lines& lines, int first, int end) const {
    // An empty line takes the height of normal text; any other takes that of its largest
    // character.
    float scale = first == end ? 1 : 0;
    for (int i = first; i < end; ++i) scale = std::max(scale, m_Text.looks[i].scale);

    float baseline = kAscent * scale;
    // At scale 1 and line spacing 1, baselines lie 0.24 + 0.12 + 0.96 = 1.32 ems apart.
    if (!lines.lines.empty()) {
        const Line& above = lines.lines.back();
        baseline = above.baseline + (kDescent * above.scale + kLineGap + baseline) * m_Style.lineSpacing;
    }
    lines.lines.push_back({first, end, scale, baseline});
    lines.extent = {std::max(lines.extent.x, Width(first, end)), baseline + kDescent * scale};
}

float TextLayout::LargestSizeThatFits(Vec2 box) const {
    const auto fits = [&](float size) { return BreakLines(box.x / size).FitIn(box / size); };
    float small = m_Style.size * m_Style.minScale, large = m_Style.size;
    if (small >= large || Count() == 0 || fits(large)) return large;
    // The lower bound only rises to sizes that fit. If none does, the minimum is returned, and
    // Place reports the overflow.
    for (int step = 0; step < kShrinkSteps; ++step) {
        const float middle = (small + large) / 2;
        (fits(middle) ? small : large) = middle;
    }
    return small;
}

}  // namespace Engine
