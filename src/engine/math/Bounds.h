#pragma once

#include "engine/math/Math.h"

namespace Engine {

/// A box along the axes.
struct Bounds {
    Vec3 center;
    Vec3 size;

    static void Describe(Fields<Bounds>& fields) {
        fields.Add("center", &Bounds::center);
        fields.Add("size", &Bounds::size);
    }

    static Bounds FromCorners(const Vec3& min, const Vec3& max) { return {(min + max) * 0.5f, max - min}; }

    Vec3 Extents() const { return size * 0.5f; }
    Vec3 Min() const { return center - Extents(); }
    Vec3 Max() const { return center + Extents(); }
    Vec3 ClosestPoint(const Vec3& point) const { return glm::clamp(point, Min(), Max()); }
    bool Contains(const Vec3& point) const { return ClosestPoint(point) == point; }

    bool Intersects(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(glm::abs(center - other.center), Extents() + other.Extents()));
    }

    void Include(const Bounds& other) {
        *this = FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }

    /// The box around this one after it has been moved, turned and scaled.
    Bounds Transformed(const Mat4& matrix) const {
        const glm::mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
        return {Vec3(matrix * Vec4(center, 1)), reach * size};
    }
};

/// A rectangle along the axes, with y up.
struct Box2 {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(const Vec2& p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    Box2 Intersection(const Box2& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

    /// How far to move it to lie within `bounds`. Where it does not fit, its right and its bottom edge stay inside.
    Vec2 ShiftInto(const Box2& bounds) const {
        Vec2 shift{};
        if (max.x > bounds.max.x) {
            shift.x = bounds.max.x - max.x;
        } else if (min.x < bounds.min.x) {
            shift.x = bounds.min.x - min.x;
        }
        if (min.y < bounds.min.y) {
            shift.y = bounds.min.y - min.y;
        } else if (max.y > bounds.max.y) {
            shift.y = bounds.max.y - max.y;
        }
        return shift;
    }

    bool operator==(const Box2&) const = default;
};

}  // namespace Engine
