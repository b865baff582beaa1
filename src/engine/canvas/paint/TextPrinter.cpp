#include "engine/canvas/paint/TextPrinter.h"

#include <cmath>

#include "engine/render/gl/Texture.h"

namespace Engine {

namespace {

/// The fewest pixels a local unit at which a print is drawn whole: it reaches as far as the fade of its edge at that
/// size, and a text shown smaller loses the faintest part of its fade.
constexpr float kLeastPixelsPerUnit = 0.2f;

/// The field at a point of the page, filtered as a GPU filters it.
float FieldAt(const Texture& page, Vec2 uv) {
    const Vec2i size = page.Size();
    const auto* texels = reinterpret_cast<const uint8_t*>(page.Bytes().data());
    const Vec2 at = uv * Vec2(size) - 0.5f;
    const Vec2 low = glm::floor(at);
    const Vec2 blend = at - low;
    const auto texel = [&](int x, int y) {
        return float(texels[size_t(std::clamp(y, 0, size.y - 1)) * size.x + std::clamp(x, 0, size.x - 1)]);
    };
    const int x = int(low.x), y = int(low.y);
    const float bottom = Math::Lerp(texel(x, y), texel(x + 1, y), blend.x);
    const float top = Math::Lerp(texel(x, y + 1), texel(x + 1, y + 1), blend.x);
    return Math::Lerp(bottom, top, blend.y);
}

}  // namespace

void TextPrinter::DrawGlyph(const Texture& page, const Box2& box, const Box2& uv, const Color& /*color*/,
                            const GlyphEdge& edge, const GlyphBorder& border) {
    if (page.Bytes().empty()) return;
    const GlyphQuad quad = Painter::PlaceGlyph(box, uv, edge, border, 1 / kLeastPixelsPerUnit);
    if (!quad.box.IsEmpty()) m_Glyphs.push_back({&page, box, uv, quad.box});
}

TextPrint TextPrinter::Finish() const {
    TextPrint print;
    if (m_Glyphs.empty()) return print;
    Box2 cover = m_Glyphs.front().shows;
    for (const Glyph& glyph : m_Glyphs) {
        cover = {glm::min(cover.min, glyph.shows.min), glm::max(cover.max, glyph.shows.max)};
    }
    // Whole texels, with a clear one round them, so that filtering the print never reads beyond it.
    const Vec2 first = glm::floor(cover.min * m_TexelsPerUnit) - 1.0f;
    const Vec2 end = glm::ceil(cover.max * m_TexelsPerUnit) + 1.0f;
    print.size = Vec2i(end - first);
    print.box = {(first + 0.5f) / m_TexelsPerUnit, (end - 0.5f) / m_TexelsPerUnit};
    std::vector<float> field(size_t(print.size.x) * print.size.y);
    for (const Glyph& glyph : m_Glyphs) Gather(print, field, glyph);
    print.texels.reserve(field.size());
    for (const float value : field) print.texels.push_back(uint8_t(std::lround(value)));
    return print;
}

void TextPrinter::Gather(const TextPrint& print, std::vector<float>& field, const Glyph& glyph) const {
    // The texels whose middles lie in the part of the glyph that shows, but for the clear edge.
    const Vec2 first = print.box.min * m_TexelsPerUnit - 0.5f;
    const Vec2 from = glyph.shows.min * m_TexelsPerUnit - first;
    const Vec2 to = glyph.shows.max * m_TexelsPerUnit - first;
    const Vec2i low = glm::max(Vec2i(glm::ceil(from - 0.5f)), Vec2i(1));
    const Vec2i high = glm::min(Vec2i(glm::ceil(to - 0.5f)), print.size - 1);

    // From a texel of the print to the uv of the glyph's field.
    const Vec2 uvPerTexel = glyph.uv.Size() / (glyph.box.Size() * m_TexelsPerUnit);
    const Vec2 uvAtFirst = glyph.uv.min + (first + 0.5f - glyph.box.min * m_TexelsPerUnit) * uvPerTexel;
    for (int y = low.y; y < high.y; ++y) {
        float* row = &field[size_t(y) * print.size.x];
        for (int x = low.x; x < high.x; ++x) {
            row[x] = std::max(row[x], FieldAt(*glyph.page, uvAtFirst + Vec2(x, y) * uvPerTexel));
        }
    }
}

}  // namespace Engine
