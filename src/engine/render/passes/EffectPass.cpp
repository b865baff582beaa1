/*
 * Collects camera-facing quads and ribbons as vertices and draws them sorted in two calls. Begin
 * must accept a drawable before its quads are added, because AddVertex uses the look and cell that
 * Begin stored and extends the last run. Draw orders the runs, not the vertices, and builds
 * indices in that order. Every shape must therefore add vertices in fours, laid out as two rows of
 * two.
 */
#include "engine/render/passes/EffectPass.h"

#include "engine/render/Drawable.h"
#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/Gpu.h"
#include "engine/render/gl/Shader.h"

namespace Engine {

bool EffectPass::Begin(const Drawable& drawable, const EffectLook& look) {
    const Bounds bounds = drawable.WorldBounds();
    if (!m_View.frustum.Touches(bounds)) return false;

    m_Look = look;
    m_Cell = EffectSprites::CellOf(look.sprite);
    // The run starts empty, with both ends at the current vertex count. Nearness is the negated
    // distance along the view, so an ascending sort puts far things first: depth 10 gives -10,
    // ahead of -3.
    m_Runs.push_back({look.blend != EffectBlend::Matte, drawable.SortingOrder(),
                      -glm::dot(drawable.Owner().Position(), m_View.forward), drawable.InstanceId(), m_Vertices.size(),
                      m_Vertices.size()});
    return true;
}

void EffectPass::AddQuad(const Vec3& centre, const Vec3& across, const Vec3& along, const Color& color) {
    const PackedColor packed = PackedColor::From(color);
    // Tested after packing, so a colour too faint for one byte of alpha costs no vertices.
    if (packed.a == 0) return;
    for (const Vec2& point : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        AddVertex(centre + across * point.x + along * point.y, point, packed);
    }
}

void EffectPass::AddBillboard(const Vec3& centre, const Vec2& size, float roll, const Color& color) {
    // Turns the camera's right and up by the same angle, so the quad keeps its shape: at 90
    // degrees its width runs along up.
    const float cos = std::cos(roll * Math::kDegToRad), sin = std::sin(roll * Math::kDegToRad);
    // Drawn nearer than it is, or the ground would cut a straight edge into it.
    AddQuad(centre - m_View.forward * (size.y * 0.4f), (m_View.right * cos + m_View.up * sin) * (size.x / 2),
            (m_View.up * cos - m_View.right * sin) * (size.y / 2), color);
}

void EffectPass::AddStreak(const Vec3& centre, const Vec2& size, const Vec3& direction, const Color& color) {
    const Vec3 across = Math::Normalized(glm::cross(direction, m_View.forward));
    // Seen end on, a streak has no sideways direction, so it becomes a square billboard of its
    // width.
    if (Math::IsZero(across)) return AddBillboard(centre, Vec2(size.x), 0, color);
    AddQuad(centre, across * (size.x / 2), Math::Normalized(direction) * (size.y / 2), color);
}

void EffectPass::AddRibbon(std::span<const RibbonPoint> points, bool flat) {
    // Ends within a thousandth of a unit count as joined, given more than two points.
    const bool closed = points.size() > 2 && Math::SqrLength(points.front().position - points.back().position) < 1e-6f;
    const auto addEdge = [&](size_t i) {
        const size_t last = points.size() - 1;
        // On a closed ribbon the neighbours skip the doubled end point. With 5 points, both index
        // 0 and index 4 look from 3 to 1, so the two ends get the same edge and meet without a
        // gap.
        const size_t before = i > 0 ? i - 1 : closed ? last - 1 : 0, after = i < last ? i + 1 : closed ? 1 : last;
        const Vec3 direction = points[after].position - points[before].position;
        // Crossing with up keeps a flat band's width level; otherwise the band turns towards the
        // camera.
        const Vec3 across = Math::Normalized(glm::cross(direction, flat ? Math::kUp : m_View.forward));
        for (const float side : {-1.0f, 1.0f}) {
            AddVertex(points[i].position + across * (side * points[i].width / 2), {side, 0},
                      PackedColor::From(points[i].color));
        }
    };
    // Each segment adds both of its edges, so inner points are doubled to keep the vertices in
    // fours.
    for (size_t i = 1; i < points.size(); ++i) {
        addEdge(i - 1);
        addEdge(i);
    }
}

void EffectPass::Draw(bool glowInAlpha) {
    struct Quads {
        using enum Attribute::Type;
        Geometry geometry{{sizeof(Vertex),
                           {{Floats, 3, offsetof(Vertex, position)},
                            {Floats, 2, offsetof(Vertex, uv)},
                            {Bytes, 4, offsetof(Vertex, color)},
                            {Bytes, 2, offsetof(Vertex, cover)}}}};
    };
    if (m_Vertices.empty()) return;

    // Matte runs sort ahead of glowing ones since false is less than true, which lets one index
    // split both draws. The id settles ties.
    std::ranges::sort(m_Runs, {},
                      [](const Run& run) { return std::tuple(run.glows, run.sortingOrder, run.nearness, run.id); });
    std::vector<uint32_t> indices;
    size_t matteCount = 0;
    for (const Run& run : m_Runs) {
        for (auto i = uint32_t(run.firstVertex); i < run.endVertex; i += 4) {
            // The two triangles share the diagonal from the second vertex to the third.
            indices.insert(indices.end(), {i, i + 1, i + 2, i + 2, i + 1, i + 3});
        }
        // Ends at the last matte run, and stays 0 when all runs glow.
        if (!run.glows) matteCount = indices.size();
    }

    Shader& shader = Shader::Use("Effect");
    shader.Set("uViewProjection", m_View.viewProjection);
    shader.Set("uAtlas", EffectSprites::Atlas());
    Geometry& geometry = PerRun<Quads>().geometry;
    geometry.SetVertices(m_Vertices);
    geometry.SetIndices(indices);
    Gpu::SetState(glowInAlpha ? Blend::Matte : Blend::Premultiplied, Depth::Test);
    geometry.DrawTriangles(0, matteCount);
    // The glowing part blends the same way whatever glowInAlpha says.
    Gpu::SetState(Blend::Premultiplied, Depth::Test);
    geometry.DrawTriangles(matteCount, indices.size() - matteCount);
}

void EffectPass::AddVertex(const Vec3& position, const Vec2& point, PackedColor color) {
    const uint8_t cover = m_Look.blend == EffectBlend::Additive ? 0 : 255;
    // Maps -1 to 1 onto the sprite's cell in the atlas. Core is clamped before it becomes a byte:
    // 0.5 gives 127.
    m_Vertices.push_back({position, m_Cell.Center() + point * m_Cell.Size() * 0.5f, color, cover,
                          uint8_t(Math::Clamp01(m_Look.core) * 255)});
    m_Runs.back().endVertex = m_Vertices.size();
}

}  // namespace Engine
