#include "engine/text/GlyphAtlas.h"

#include "engine/core/PerRun.h"
#include "engine/text/DistanceField.h"

namespace Engine {
namespace {

/// Room for some 700 Chinese characters, or twice as many letters.
constexpr int kPageSize = 2048;

}  // namespace

const float GlyphAtlas::kRange = 2.0f * DistanceField::kSpread / DistanceField::kTexelsPerEm;
// The box runs between the centres of the outer texels, half a texel inside the field.
const float GlyphAtlas::kMargin = (DistanceField::kSpread - 0.5f) / DistanceField::kTexelsPerEm;
const float GlyphAtlas::kTexel = 1.0f / DistanceField::kTexelsPerEm;

const GlyphAtlas::Entry& GlyphAtlas::Get(const Typeface& face, unsigned glyph) {
    GlyphAtlas& atlas = PerRun<GlyphAtlas>();
    const auto [entry, isNew] = atlas.m_Entries.try_emplace({&face, glyph});
    if (isNew) entry->second = atlas.Add(face, glyph);
    return entry->second;
}

GlyphAtlas::Entry GlyphAtlas::Add(const Typeface& face, unsigned glyph) {
    const DistanceField field(face.Outline(glyph));
    if (field.texels.empty()) return {};

    const Vec2i size(field.width, field.height);
    const Vec2i corner = Reserve(size);
    m_Pages.back().Write(corner, size, field.texels.data());

    // From texel centre to texel centre, so that filtering never reads a neighbour.
    const auto inner = [size](Vec2 start, float texelsPerUnit) {
        return Box2{(start + 0.5f) / texelsPerUnit, (start + Vec2(size) - 0.5f) / texelsPerUnit};
    };
    return {&m_Pages.back(), inner(corner, kPageSize), inner({field.left, field.bottom}, DistanceField::kTexelsPerEm)};
}

Vec2i GlyphAtlas::Reserve(Vec2i size) {
    if (m_Next.x + size.x > kPageSize) m_Next = {0, m_Next.y + std::exchange(m_RowHeight, 0)};
    if (m_Pages.empty() || m_Next.y + size.y > kPageSize) {
        m_Pages.emplace_back(Vec2i(kPageSize), Texture::Format::Red);
        m_Next = {};
        m_RowHeight = 0;
    }
    m_RowHeight = std::max(m_RowHeight, size.y);
    return std::exchange(m_Next, m_Next + Vec2i(size.x, 0));
}

}  // namespace Engine
