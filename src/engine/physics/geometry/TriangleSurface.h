#pragma once

#include "engine/physics/geometry/Solid.h"

class btBvhTriangleMeshShape;
class btCollisionShape;
class btTriangleMesh;

namespace Engine {

/// Fixed, two-sided triangles in the world. A surface has no inside.
class TriangleSurface {
public:
    /// Takes three corners for each triangle, and at least one triangle.
    explicit TriangleSurface(const std::vector<Vec3>& corners);
    ~TriangleSurface();

    Solid BoundingBox() const;
    btCollisionShape& Shape() const;

    Vec3 ClosestPoint(Vec3 point) const;
    bool Overlaps(const Solid& solid) const;
    /// `direction` has length 1.
    std::optional<SurfaceHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance) const;

private:
    std::unique_ptr<btTriangleMesh> m_Triangles;
    std::unique_ptr<btBvhTriangleMeshShape> m_Shape;
};

}  // namespace Engine
