/*
 * Sorts the gathered decals, expands each into a small triangle strip on its own plane, and draws
 * them all in one call. Every vertex repeats its decal's shape and style, so decals with different
 * settings can share that draw.
 */
#include "engine/render/passes/DecalPass.h"

#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/Gpu.h"
#include "engine/render/gl/Shader.h"

namespace Engine {
namespace {

using Decal = DecalPass::Decal;

struct Vertex {
    Vec3 position;
    Vec2 point;
    Vec4 shape, style;
    PackedColor color;
};

struct Strips {
    using enum Attribute::Type;
    Geometry geometry{{sizeof(Vertex),
                       {{Floats, 3, offsetof(Vertex, position)},
                        {Floats, 2, offsetof(Vertex, point)},
                        {Floats, 4, offsetof(Vertex, shape)},
                        {Floats, 4, offsetof(Vertex, style)},
                        {Bytes, 4, offsetof(Vertex, color)}}}};
};

/// A triangle strip that covers the decal. A bare ring may span the screen, so its middle is left out.
List<Vec2> StripOf(const Decal& decal) {
    const Vec2 half = decal.half;
    // Without a fill, and with corners round enough to make a circle, nothing needs drawing inside
    // the outline.
    const bool isBareRing = decal.fill <= 0 && decal.cornerRadius >= std::max(half.x, half.y);
    if (!isBareRing) return {-half, {half.x, -half.y}, {-half.x, half.y}, half};

    constexpr int kSides = 16;
    // A polygon's sides pass nearer the centre than its corners. Dividing by the cosine makes the
    // 16 sides touch the circle: a radius of 1 puts the corners at about 1.02.
    const float outer = half.x / std::cos(Math::kPi / kSides);
    // Leaves a margin inside the line: radius 10 with outline 0.2 gives 9.4. Small rings stop at
    // zero.
    const float inner = std::max(half.x * 0.97f - decal.outline * 1.5f, 0.0f);
    List<Vec2> strip;
    for (int side = 0; side <= kSides; ++side) {
        // The modulo makes the last pair equal the first exactly, which closes the ring.
        const Vec3 out = Math::DirectionOfYaw(360.0f * float(side % kSides) / kSides);
        strip.Append({Vec2(out.x, out.z) * inner, Vec2(out.x, out.z) * outer});
    }
    return strip;
}

}  // namespace

void DecalPass::Draw(bool glowInAlpha) {
    if (m_Decals.empty()) return;
    std::ranges::sort(m_Decals, {}, &Decal::order);

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    for (const Decal& decal : m_Decals) {
        const auto first = uint32_t(vertices.size());
        for (const Vec2& point : StripOf(decal)) {
            vertices.push_back({decal.centre + decal.rotation * Vec3(point.x, 0, point.y), point,
                                Vec4(decal.half, decal.cornerRadius, decal.outline),
                                Vec4(decal.fill, decal.softness, decal.progress, decal.dashes), decal.color});
        }
        // Starts at this decal's first vertex, so no triangle bridges two decals. Four points give
        // two triangles.
        for (uint32_t i = first; i + 2 < vertices.size(); ++i) indices.insert(indices.end(), {i, i + 1, i + 2});
    }

    Gpu::SetState(glowInAlpha ? Blend::Matte : Blend::Premultiplied, Depth::Test);
    Shader::Use("Decal").Set("uViewProjection", m_View.viewProjection);
    Geometry& geometry = PerRun<Strips>().geometry;
    geometry.SetVertices(vertices);
    geometry.SetIndices(indices);
    geometry.DrawTriangles(0, indices.size());
}

}  // namespace Engine
