#pragma once

#include <optional>

#include "engine/math/Bounds.h"

namespace Engine {

/// Where the plane of a rectangle shows, in pixels. Its own z axis plays no part, and so may be scaled to nothing.
class Projection {
public:
    Projection() = default;

    /// For a world whose x and y are pixels.
    static Projection Flat(const Mat4& localToWorld) {
        return {{Vec2(localToWorld[0]), 0}, {Vec2(localToWorld[1]), 0}, {Vec2(localToWorld[3]), 1}};
    }

    /// For a camera that draws to a surface of that many pixels.
    static Projection Perspective(const Mat4& localToClip, Vec2 surface);

    /// That of a plane inside this one, which is moved, turned counter-clockwise and scaled.
    Projection Moved(Vec2 offset, float degrees, float scale) const;

    Vec2 ToPixel(Vec2 local) const {
        const Vec3 point = m_AxisX * local.x + m_AxisY * local.y + m_Origin;
        return Vec2(point) / point.z;
    }

    /// None when the plane is seen edge on, or is scaled to nothing.
    std::optional<Vec2> ToLocal(Vec2 pixel) const;

    /// The pixels round a local box.
    Box2 Cover(const Box2& local) const;

    /// How many pixels a local unit takes, near the origin.
    float PixelsPerUnit() const;
    bool IsBehindCamera() const { return m_Origin.z <= 0; }

private:
    Projection(Vec3 axisX, Vec3 axisY, Vec3 origin) : m_AxisX(axisX), m_AxisY(axisY), m_Origin(origin) {}

    // Pixels times depth in x and y, and the depth in z.
    Vec3 m_AxisX{1, 0, 0};
    Vec3 m_AxisY{0, 1, 0};
    Vec3 m_Origin{0, 0, 1};
};

}  // namespace Engine
