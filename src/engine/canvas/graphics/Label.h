#pragma once

#include <memory>

#include "engine/canvas/Graphic.h"
#include "engine/text/TextStyle.h"

namespace Engine {

class TextLayout;
struct GlyphBorder;
struct PlacedText;
struct TextPrint;
class Texture;

/// Shows a text in any of the game's scripts, with the tags that RichText describes. It wraps, and then shrinks, to
/// fit its rectangle; what still does not fit reaches out of it. For a drop shadow, add a Shadow to the object.
class Label : public Graphic {
public:
    static void Describe(Fields<Label>& fields);

    Label();
    ~Label() override;

    const std::string& Text() const { return m_Text; }
    /// Costs nothing more until the label is next measured or drawn.
    void SetText(std::string text) { m_Text = std::move(text); }

    /// The height of an em before any shrinking, in the units of its rectangle.
    float FontSize() const { return m_Size; }
    void SetFontSize(float size) { m_Size = size; }

    bool IsBold() const { return m_Bold; }
    void SetBold(bool bold) { m_Bold = bold; }

    /// From (0, 0) for bottom left to (1, 1) for top right.
    Vec2 Alignment() const { return m_Alignment.Point(); }
    void SetAlignment(Vec2 alignment) { m_Alignment = {alignment, alignment}; }

    /// Switch it off for what a player typed.
    void SetRichText(bool richText) { m_RichText = richText; }
    void SetWrap(bool wrap) { m_Wrap = wrap; }
    void SetOutlineColor(const Color& color) { m_OutlineColor = color; }

    /// A bar after the last character.
    void ShowCaret(bool shown) { m_ShowsCaret = shown; }

    /// Even at its smallest it reaches out of its rectangle, or a word had to be split.
    bool IsCutOff() const;
    bool LacksGlyph() const;

    /// At full size: the width without wrapping, and the height at the present width.
    std::optional<float> PreferredSize(Axis axis) const override;
    void Paint(Painter& painter) const override;
    std::optional<TextReport> ReportText() const override;

    /// Another text, set in this label's style and box: for a graphic that draws many texts in one look.
    PlacedText Place(std::string_view text) const;
    /// Paints a text that it set, in its own colours and border.
    void Paint(Painter& painter, const PlacedText& text) const;
    /// Such a text as one field, when its glyphs share the label's colour.
    std::optional<TextPrint> Print(const PlacedText& text) const;
    /// Paints it from that print, at `uv` in the page: as the other Paint on a target that keeps depth.
    void Paint(Painter& painter, const PlacedText& text, Texture& page, const Box2& box, const Box2& uv) const;

private:
    struct Cache;

    Box2 TextBox() const { return m_Padding.Shrink(Rect().LocalBox()); }
    TextStyle Style() const;
    GlyphBorder BorderOf(const PlacedText& text) const;
    const TextLayout& Shaped() const;
    const PlacedText& Placed() const;

    std::string m_Text;
    float m_Size = 40;

    /// The share of its size down to which it may shrink; 1 never shrinks.
    float m_MinScale = 0.6f;
    float m_LineSpacing = 1;
    Anchor m_Alignment;
    Insets m_Padding;

    /// The width of a border round the glyphs; at most a sixth of the size.
    float m_Outline = 0;
    Color m_OutlineColor = Color::Black();
    bool m_Bold = false;
    bool m_RichText = true;
    bool m_Wrap = true;
    bool m_ShowsCaret = false;

    mutable std::unique_ptr<Cache> m_Cache;
};

}  // namespace Engine
