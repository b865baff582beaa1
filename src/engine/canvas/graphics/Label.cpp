/*
 * Lays out a text and paints its glyphs from the atlas. Shaped builds the layout from text, style
 * and region, and Placed fits it into the box; both compare their inputs with the cache on each
 * use, so the setters have nothing to invalidate. Place, Print and the Paint overloads offer the
 * same steps for texts that a caller keeps, in this label's style, box and colours, and leave the
 * cache alone.
 */
#include "engine/canvas/graphics/Label.h"

#include <algorithm>

#include "engine/canvas/paint/Painter.h"
#include "engine/canvas/paint/TextPrinter.h"
#include "engine/text/DistanceField.h"
#include "engine/text/Fonts.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

namespace Engine {

namespace {

/// Keeps the layout's divisions sound when a size is animated to nothing.
constexpr float kSmallestSize = 1e-4f;
// A smaller minimum, even 0 or less, is raised to this, so that shrinking has an end.
constexpr float kSmallestScale = 0.05f;

/// In ems from the end of the text.
const Box2 kCaret{{0.03f, -0.14f}, {0.1f, 0.86f}};

// At a size of 40 the caret's box runs from 1.2 to 4 units right of the origin.
Box2 InUnits(const Box2& ems, Vec2 origin, float size) {
    return {origin + ems.min * size, origin + ems.max * size};
}

/// Draws into a painter, or a printer.
template <class Target>
void PaintGlyph(Target& target, const PlacedGlyph& glyph, Vec2 corner, const Color& color, float grow,
                const GlyphBorder& border = {}) {
    const GlyphAtlas::Entry& entry = GlyphAtlas::Get(*glyph.face, glyph.id);
    if (!entry.page) return;
    // The atlas measures in ems, so its range and margin are multiplied by the glyph's size to
    // match the box.
    target.DrawGlyph(*entry.page, InUnits(entry.box, corner + glyph.origin, glyph.size), entry.uv, color,
                     {.range = GlyphAtlas::kRange * glyph.size,
                      .grow = grow,
                      .margin = (GlyphAtlas::kMargin - GlyphAtlas::kTexel) * glyph.size},
                     border);
}

/// Each glyph in its own colour, or the label's, over its border.
template <class Target>
void PaintGlyphs(Target& target, const PlacedText& text, Vec2 corner, const Color& color, const GlyphBorder& border) {
    for (const PlacedGlyph& glyph : text.glyphs) {
        // A glyph's own colour still fades with the label: 0.5 of its own in a label at 0.5 gives
        // 0.25.
        PaintGlyph(target, glyph, corner, glyph.color ? glyph.color->WithAlpha(glyph.color->a * color.a) : color, 0,
                   border);
    }
}

/// Whether each glyph may be drawn over its own border in one go: no border then reaches a glyph drawn before it.
/// A line of a few words, such as a number, is the common case; several lines or overlapping marks are not.
bool BordersMissEarlierGlyphs(const PlacedText& text, Vec2 corner, float width) {
    // One box grows round all the ink so far, which is coarse but needs a single test for each
    // glyph. If it ends at 10 and the next ink starts at 13 on the same line, a border of 2
    // reaches back to 11 and passes; one of 4 reaches 9 and fails.
    std::optional<Box2> drawn;
    for (const PlacedGlyph& glyph : text.glyphs) {
        const GlyphAtlas::Entry& entry = GlyphAtlas::Get(*glyph.face, glyph.id);
        if (!entry.page) continue;
        const Box2 box = InUnits(entry.box, corner + glyph.origin, glyph.size);
        const float margin = GlyphAtlas::kMargin * glyph.size;
        // The atlas box includes a margin round the ink; counting it would make separate
        // neighbours seem to overlap.
        const Box2 ink{box.min + margin, box.max - margin};
        if (drawn && !drawn->Intersection({ink.min - width, ink.max + width}).IsEmpty()) return false;
        drawn = drawn ? Box2{glm::min(drawn->min, ink.min), glm::max(drawn->max, ink.max)} : ink;
    }
    return true;
}

}  // namespace

/// The work done so far, and what it was done for. Fields change without notice, so they are compared on each use.
struct Label::Cache {
    std::string text;
    TextStyle style;
    Fonts::Region region;
    // Must stay below text and style: members are initialised in order, and this one is built from
    // those two.
    TextLayout layout{text, style};

    Vec2 box;
    Vec2 alignment;
    std::optional<PlacedText> placed;
};

REGISTER_COMPONENT(Label);

void Label::Describe(Fields<Label>& fields) {
    fields.Base<Graphic>();
    fields.Add("text", &Label::m_Text);
    fields.Add("size", &Label::m_Size);
    fields.Add("minScale", &Label::m_MinScale);
    fields.Add("lineSpacing", &Label::m_LineSpacing);
    fields.Add("align", &Label::m_Alignment);
    fields.Add("padding", &Label::m_Padding);
    fields.Add("outline", &Label::m_Outline);
    fields.Add("outlineColor", &Label::m_OutlineColor);
    fields.Add("bold", &Label::m_Bold);
    fields.Add("richText", &Label::m_RichText);
    fields.Add("wrap", &Label::m_Wrap);
}

// Defined here, where Cache is complete, because the unique_ptr needs the whole type to delete it.
Label::Label() = default;
Label::~Label() = default;

bool Label::IsCutOff() const {
    return Placed().overflows;
}

bool Label::LacksGlyph() const {
    return Shaped().LacksGlyph();
}

std::optional<TextReport> Label::ReportText() const {
    return TextReport{Shaped().PlainText(), IsCutOff(), LacksGlyph()};
}

std::optional<float> Label::PreferredSize(Axis axis) const {
    // The width is measured with unlimited room, but the height depends on the present width, so a
    // caller that sets both has to settle the width first.
    return Shaped().Measure(axis == kAxisX ? INFINITY : TextBox().Size().x)[axis] + m_Padding.Total()[axis];
}

void Label::Paint(Painter& painter) const {
    Paint(painter, Placed());
}

PlacedText Label::Place(std::string_view text) const {
    return TextLayout(text, Style()).Place(TextBox().Size(), Alignment());
}

void Label::Paint(Painter& painter, const PlacedText& text) const {
    const Color& color = GetColor();
    if (color.a <= 0) return;
    const Vec2 corner = TextBox().min;

    GlyphBorder border = BorderOf(text);
    // Otherwise all the borders first, so that none covers a neighbouring glyph.
    if (border.width > 0 && !painter.KeepsInkBeforeBorders() && !BordersMissEarlierGlyphs(text, corner, border.width)) {
        // Each glyph is drawn once in the border's colour, grown by its width. The border is then
        // cleared, so that PaintGlyphs adds only the glyphs themselves.
        for (const PlacedGlyph& glyph : text.glyphs) PaintGlyph(painter, glyph, corner, border.color, border.width);
        border = {};
    }
    PaintGlyphs(painter, text, corner, color, border);
    if (m_ShowsCaret) painter.DrawRect(InUnits(kCaret, corner + text.end, text.size), color);
}

std::optional<TextPrint> Label::Print(const PlacedText& text) const {
    const auto ownColor = [](const PlacedGlyph& glyph) { return glyph.color.has_value(); };
    // A print is later painted in the label's colour alone, so a text with even one coloured glyph
    // gets none.
    if (std::ranges::any_of(text.glyphs, ownColor)) return std::nullopt;
    TextPrinter printer(DistanceField::kTexelsPerEm / std::max(text.size, kSmallestSize));
    PaintGlyphs(printer, text, TextBox().min, GetColor(), BorderOf(text));
    return printer.Finish();
}

void Label::Paint(Painter& painter, const PlacedText& text, Texture& page, const Box2& box, const Box2& uv) const {
    const Color& color = GetColor();
    if (color.a > 0) painter.DrawField(page, box, uv, color, {.range = GlyphAtlas::kRange * text.size}, BorderOf(text));
}

GlyphBorder Label::BorderOf(const PlacedText& text) const {
    if (m_Outline <= 0) return {};
    // The text's size is the one after shrinking, so the border thins with it: an outline of 4 at
    // size 40 becomes 3 on a text placed at 30.
    return {m_Outline * text.size / Style().size, m_OutlineColor.WithAlpha(m_OutlineColor.a * GetColor().a)};
}

TextStyle Label::Style() const {
    return {.size = std::max(m_Size, kSmallestSize),
            .minScale = std::max(m_MinScale, kSmallestScale),
            .lineSpacing = m_LineSpacing,
            .bold = m_Bold,
            .richText = m_RichText,
            .wrap = m_Wrap};
}

const TextLayout& Label::Shaped() const {
    const TextStyle style = Style();
    const Fonts::Region region = Fonts::CurrentRegion();
    if (!m_Cache || m_Cache->text != m_Text || m_Cache->style != style || m_Cache->region != region) {
        // A new cache has no placement yet, so a change of text, style or region makes Placed do
        // its work again too.
        m_Cache = std::make_unique<Cache>(m_Text, style, region);
    }
    return m_Cache->layout;
}

const PlacedText& Label::Placed() const {
    // Comes first, since it may create or replace the cache that the lines below use.
    const TextLayout& layout = Shaped();
    const Vec2 box = TextBox().Size();
    if (!m_Cache->placed || m_Cache->box != box || m_Cache->alignment != Alignment()) {
        m_Cache->box = box;
        m_Cache->alignment = Alignment();
        m_Cache->placed = layout.Place(box, Alignment());
    }
    return *m_Cache->placed;
}

}  // namespace Engine
