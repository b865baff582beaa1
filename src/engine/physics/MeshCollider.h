#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// Triangles for scenery, such as merged walls. It is never part of a body, and moving it is costly.
class MeshCollider final : public Collider {
public:
    static void Describe(Fields<MeshCollider>& fields);

    /// Positions in the object's own space, and three indices for each triangle.
    void SetMesh(std::span<const Vec3> positions, std::span<const std::uint32_t> indices);

private:
    void Measure(ColliderProxy& proxy) const override;

    /// Three for each triangle.
    List<Vec3> m_Corners;
};

}  // namespace Engine
