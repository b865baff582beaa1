/*
 * Turns boxes in a graphic's own space into batched triangles in pixels. The drawing methods
 * describe their shape as an Ink and hand it to DrawQuad, which cuts the quad, projects it, clips
 * it and passes what is left to EmitPolygon. BatchFor then picks the batch that it joins. SetState
 * must come before a graphic draws, since projection, clip, tint, effect and depth are read from
 * it at each quad. The polygon buffers are shared by all quads, so one is finished before the next
 * begins.
 */
#include "engine/canvas/paint/Painter.h"

namespace Engine {

namespace {

/// How many batches back a quad looks for one that it can join.
constexpr size_t kLookBack = 8;

bool Overlap(const Box2& a, const Box2& b) {
    return !a.Intersection(b).IsEmpty();
}

}  // namespace

void Painter::SetState(const State& state) {
    m_State = state;
    // Counted up first, so the first state after Clear already lies one step in front of the
    // starting depth.
    m_Depth = DepthAfter(++m_StateCount);
    // The floor keeps a graphic scaled to nothing from dividing by zero.
    m_UnitsPerPixel = 1 / std::max(state.projection.PixelsPerUnit(), 1e-6f);
    // Cuts are local to the graphic that made them, and must not reach the next one.
    m_Cuts.clear();
}

void Painter::DrawRect(const Box2& box, const Gradient& color) {
    // Every pixel lies at the middle of a shape, so that rectangles that meet leave no seam.
    DrawQuad(box, {}, color, {.mode = Mode::Shape, .form = {1, 1, 1, 0}, .outlineColor = color.top});
}

void Painter::DrawRounded(const RoundedBox& shape) {
    if (shape.box.IsEmpty()) return;
    const Vec2 half = shape.box.Size() * 0.5f;
    // A box of 100 by 40 that asks for a radius of 30 gets 20.
    const float radius = std::min({shape.radius, half.x, half.y});
    const float edge = EdgeWidth(shape.blur);

    // The fade is centred on the edge, so half of it needs room outside the box: a blur of 4 adds
    // 2 on each side.
    Box2 quad{shape.box.min - edge / 2, shape.box.max + edge / 2};
    if (shape.crop) quad = quad.Intersection(*shape.crop);
    const auto colorAt = [&](float y) { return shape.fill.At(Math::InverseLerp(shape.box.min.y, shape.box.max.y, y)); };

    // The shader measures in edge widths, from the middle. An outline far outside the edge is none.
    const Vec2 center = shape.box.Center();
    const float outline = shape.outline > 0 ? shape.outline / edge : -2;
    // Offsets and colours are taken at the quad's own ends, so a cropped quad shows its part of
    // the whole shape instead of a smaller one.
    DrawQuad(quad, {(quad.min - center) / edge, (quad.max - center) / edge}, {colorAt(quad.max.y), colorAt(quad.min.y)},
             {.mode = Mode::Shape,
              .form = {(half - radius) / edge, radius / edge, outline},
              .outlineColor = shape.outline > 0 ? shape.outlineColor : Color::Clear()});
}

void Painter::DrawPicture(Texture& texture, const Box2& box, const Box2& uv, const Gradient& color) {
    DrawQuad(box, uv, color, {.mode = Mode::Picture, .texture = &texture});
}

void Painter::DrawGlyph(Texture& texture, const Box2& box, const Box2& uv, const Gradient& color, const GlyphEdge& edge,
                        const GlyphBorder& border) {
    DrawDistance(Mode::Glyph, texture, box, uv, color, edge, border);
}

void Painter::DrawField(Texture& texture, const Box2& box, const Box2& uv, const Gradient& color, const GlyphEdge& edge,
                        const GlyphBorder& border) {
    DrawDistance(Mode::Field, texture, box, uv, color, edge, border);
}

void Painter::DrawDistance(Mode mode, Texture& texture, const Box2& box, const Box2& uv, const Gradient& color,
                           const GlyphEdge& edge, const GlyphBorder& border) {
    // The pixel size comes from the current state, so an unblurred edge fades over one pixel at
    // any scale.
    const GlyphQuad quad = PlaceGlyph(box, uv, edge, border, m_UnitsPerPixel);
    DrawQuad(quad.box, quad.uv, color,
             {.mode = mode,
              .texture = &texture,
              .form = {quad.level, quad.steepness, quad.outer, 0},
              .outlineColor = quad.bordered ? border.color : Color::Clear()});
}

// Works out the field values at which ink and border end, then trims the box to what can show. For
// example, a range of 8, a pixel of 1 unit and no blur give a steepness of 8; growing by 2 moves
// the level from 0.5 to 0.25.
GlyphQuad Painter::PlaceGlyph(const Box2& box, const Box2& uv, const GlyphEdge& edge, const GlyphBorder& border,
                              float unitsPerPixel) {
    const float steepness = edge.range / std::max(edge.blur, unitsPerPixel);

    // The fade must end before the field does, or the whole quad would show.
    const auto levelAt = [&](float grow) {
        // Half a fade is 0.5 / steepness, here 0.0625, and the level stays at least that far above
        // 0. The cap of 0.5 holds for wide blurs, where half a fade would exceed it.
        return std::max(0.5f - grow / edge.range, std::min(0.5f / steepness, 0.5f));
    };
    const float level = levelAt(edge.grow);
    const bool bordered = border.width > 0 && border.color.a > 0;
    const float outer = bordered ? levelAt(edge.grow + border.width) : level;

    // The field falls by 1 over `range` outside the ink, and shows down to half a fade below the outer level.
    const float reach = (0.5f - outer + 0.5f / steepness) * edge.range;
    // With an outer level of 0.25 the reach is 2.5, so a margin of 6 trims 3.5 from each side.
    // Half the shorter side is the limit, or the box would turn inside out; a reach beyond the
    // margin trims nothing.
    const float inset = std::min(edge.margin - reach, std::min(box.Size().x, box.Size().y) / 2);
    const Box2 quad = inset > 0 ? Box2{box.min + inset, box.max - inset} : box;
    // The uv shrinks in proportion to the box, which keeps the glyph in place and at its size.
    const auto uvAt = [&](Vec2 point) { return uv.min + (point - box.min) / box.Size() * uv.Size(); };
    return {.box = quad,
            .uv = {uvAt(quad.min), uvAt(quad.max)},
            .level = level,
            .steepness = steepness,
            .outer = outer,
            .bordered = bordered};
}

void Painter::DrawQuad(const Box2& box, const Box2& uv, const Gradient& color, const Ink& ink) {
    if (box.IsEmpty()) return;
    m_Polygon = {{box.min, uv.min, color.bottom},
                 {{box.max.x, box.min.y}, {uv.max.x, uv.min.y}, color.bottom},
                 {box.max, uv.max, color.top},
                 {{box.min.x, box.max.y}, {uv.min.x, uv.max.y}, color.top}};
    // Cuts are given in local units, so they must be made before the corners become pixels.
    for (const HalfPlane& cut : m_Cuts) CutPolygon(cut);

    Box2 cover{Vec2(INFINITY), Vec2(-INFINITY)};
    for (Corner& corner : m_Polygon) {
        // The offset is added after the cuts, so a shadow is cut at the same places of its shape
        // as the graphic.
        corner.position = m_State.projection.ToPixel(corner.position + m_State.offset);
        cover = {glm::min(cover.min, corner.position), glm::max(cover.max, corner.position)};
    }

    const Box2& clip = m_State.clip;
    const Box2 visible = cover.Intersection(clip);
    if (visible.IsEmpty()) return;
    // A quad wholly inside the clip skips the four cuts.
    if (visible != cover) {
        const HalfPlane sides[] = {{clip.min, {1, 0}}, {clip.min, {0, 1}}, {clip.max, {-1, 0}}, {clip.max, {0, -1}}};
        for (const HalfPlane& side : sides) CutPolygon(side);
    }
    EmitPolygon(visible, ink);
}

// Walks the edges, keeping corners on or inside the line and adding a point wherever an edge
// crosses it. The length of `inward` doesn't matter, as only signs and ratios of depths are used.
void Painter::CutPolygon(const HalfPlane& plane) {
    m_Scratch.clear();
    for (size_t i = 0; i < m_Polygon.size(); ++i) {
        const Corner& from = m_Polygon[i];
        const Corner& to = m_Polygon[(i + 1) % m_Polygon.size()];
        const float fromDepth = glm::dot(from.position - plane.point, plane.inward);
        const float toDepth = glm::dot(to.position - plane.point, plane.inward);
        if (fromDepth >= 0) m_Scratch.push_back(from);
        if ((fromDepth >= 0) == (toDepth >= 0)) continue;
        // Exactly one end is inside here, so the divisor can't be 0. Depths of 3 and -1 cross at
        // 0.75 of the way.
        const float t = fromDepth / (fromDepth - toDepth);
        m_Scratch.push_back({Math::Lerp(from.position, to.position, t), Math::Lerp(from.uv, to.uv, t),
                             Math::Lerp(from.color, to.color, t)});
    }
    m_Polygon.swap(m_Scratch);
}

void Painter::EmitPolygon(const Box2& cover, const Ink& ink) {
    Batch& batch = BatchFor(cover, ink);
    const auto first = static_cast<uint32_t>(batch.vertices.size());
    const PackedColor outlineColor = Finish(ink.outlineColor);
    for (const Corner& corner : m_Polygon) {
        batch.vertices.push_back({corner.position, corner.uv, ink.form, Finish(corner.color), outlineColor, m_Depth});
    }
    // A fan from the first corner, which works because a quad cut by straight lines stays convex.
    // Five corners give three triangles; fewer than three give none.
    for (uint32_t i = 2; i < m_Polygon.size(); ++i) {
        batch.indices.insert(batch.indices.end(), {first, first + i - 1, first + i});
    }
}

/// A quad may be drawn before others that came first, as long as it touches none of them.
Painter::Batch& Painter::BatchFor(const Box2& cover, const Ink& ink) {
    // Goes from the newest batch back. A match is taken even if the quad overlaps it, since the
    // quad is appended and so still drawn on top. Going past a batch that doesn't match is allowed
    // only without overlap, or the quad would end up beneath it.
    for (size_t back = 1; back <= std::min(m_BatchCount, kLookBack); ++back) {
        Batch& batch = m_Batches[m_BatchCount - back];
        if (batch.mode == ink.mode && batch.texture == ink.texture && batch.effect == m_State.effect) {
            // The cover must grow with each quad, as later ones test against it.
            batch.cover = {glm::min(batch.cover.min, cover.min), glm::max(batch.cover.max, cover.max)};
            return batch;
        }
        if (Overlap(batch.cover, cover)) break;
    }

    // Batches beyond the count are left from earlier paintings, and are reused for their memory.
    if (m_BatchCount == m_Batches.size()) m_Batches.emplace_back();
    Batch& batch = m_Batches[m_BatchCount++];
    batch.mode = ink.mode;
    batch.texture = ink.texture;
    batch.effect = m_State.effect;
    batch.cover = cover;
    batch.vertices.clear();
    batch.indices.clear();
    return batch;
}

PackedColor Painter::Finish(const Color& color) const {
    // A silhouette keeps only the colour's alpha: red at 0.8 under a black tint at 0.5 becomes
    // black at 0.4.
    const Color tinted = (m_State.silhouette ? Color::White().WithAlpha(color.a) : color) * m_State.tint;
    const float alpha = Math::Clamp01(tinted.a);
    // Colour is premultiplied by the clamped alpha, to match the blending that the renderer sets.
    return PackedColor::From((tinted * alpha).WithAlpha(alpha));
}

}  // namespace Engine
