/*
 * Maps a rectangle's plane to pixels and back, through two axes and an origin that carry depth in
 * z, so that one division by z gives the perspective.
 */
#include "engine/canvas/Projection.h"

namespace Engine {

Projection Projection::Perspective(const Mat4& localToClip, Vec2 surface) {
    // Moves clip space from -w..w to 0..surface, still times w. With x = 0, w = 2 and a width of
    // 1000 this gives 1000, which ToPixel divides by 2 to reach 500.
    const auto toPixels = [surface](const Vec4& clip) { return Vec3((Vec2(clip) + clip.w) * 0.5f * surface, clip.w); };
    return {toPixels(localToClip[0]), toPixels(localToClip[1]), toPixels(localToClip[3])};
}

Projection Projection::Moved(Vec2 offset, float degrees, float scale) const {
    const float cos = std::cos(degrees * Math::kDegToRad) * scale;
    const float sin = std::sin(degrees * Math::kDegToRad) * scale;
    return {m_AxisX * cos + m_AxisY * sin, m_AxisY * cos - m_AxisX * sin,
            m_AxisX * offset.x + m_AxisY * offset.y + m_Origin};
}

std::optional<Vec2> Projection::ToLocal(Vec2 pixel) const {
    // Two equations in two unknowns: x * a + y * b = c.
    const Vec2 a = Vec2(m_AxisX) - pixel * m_AxisX.z;
    const Vec2 b = Vec2(m_AxisY) - pixel * m_AxisY.z;
    const Vec2 c = pixel * m_Origin.z - Vec2(m_Origin);
    const float area = a.x * b.y - a.y * b.x;
    // Without area the equations have no single answer, and the division below would be by zero.
    if (area == 0 || IsBehindCamera()) return std::nullopt;
    return Vec2(c.x * b.y - c.y * b.x, a.x * c.y - a.y * c.x) / area;
}

Box2 Projection::Cover(const Box2& local) const {
    // Starts at a real corner, so that pixel 0 is not drawn into the result.
    Box2 cover{ToPixel(local.min), ToPixel(local.min)};
    for (const Vec2& corner : {local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const Vec2 pixel = ToPixel(corner);
        cover = {glm::min(cover.min, pixel), glm::max(cover.max, pixel)};
    }
    return cover;
}

float Projection::PixelsPerUnit() const {
    const Vec2 origin = Vec2(m_Origin) / m_Origin.z;
    // The slope of ToPixel at the origin. The second term accounts for the depth changing along
    // the axis.
    const auto reach = [&](const Vec3& axis) { return glm::length(Vec2(axis) - origin * axis.z) / m_Origin.z; };
    return (reach(m_AxisX) + reach(m_AxisY)) / 2;
}

}  // namespace Engine
