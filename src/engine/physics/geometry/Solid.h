#pragma once

#include "engine/math/Math.h"

namespace Engine {

/// Where a ray or a moving shape first meets a surface.
struct SurfaceHit {
    float distance = 0;
    Vec3 point;
    Vec3 normal;
};

/// A sphere, capsule or box in the world: all points within `radius` of a box, the core.
/// A sphere's core is a point, a capsule's is a stretch of its own y axis, and a box has no radius.
struct Solid {
    /// A ray that runs along a face, or down the seam of two tiles, counts as within the box by this much.
    static constexpr float kGrazing = 1e-3f;

    static Solid Sphere(Vec3 center, float radius) { return {.center = center, .radius = radius}; }
    static Solid Box(Vec3 center, Vec3 halfExtents, Quat rotation) { return {center, rotation, halfExtents}; }

    bool IsSphere() const { return core.x == 0 && core.y == 0 && core.z == 0; }
    /// Too small to touch anything, as an object that is scaled to nothing is.
    bool IsPoint() const { return radius + core.x + core.y + core.z < 1e-4f; }
    /// The radius of the largest ball inside it.
    float InnerRadius() const { return radius + std::min({core.x, core.y, core.z}); }
    /// Half the size of its bounding box.
    Vec3 Reach() const;

    Vec3 ClosestCorePoint(Vec3 point) const;
    /// A point inside is its own closest point.
    Vec3 ClosestPoint(Vec3 point) const;
    bool Overlaps(const Solid& other) const;
    /// `direction` has length 1. A ray that starts inside misses.
    std::optional<SurfaceHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance) const;

    Vec3 center;
    Quat rotation;
    Vec3 core;  ///< Half extents.
    float radius = 0;
};

}  // namespace Engine
