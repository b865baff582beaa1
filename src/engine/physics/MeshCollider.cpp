/*
 * Flattens indexed triangles into a list of corners, from which measuring builds a surface in the
 * world and a box round it.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/physics/world/ColliderProxy.h"

namespace Engine {

REGISTER_COMPONENT(MeshCollider);

void MeshCollider::Describe(Fields<MeshCollider>& fields) {
    fields.Base<Collider>();
    fields.Add("corners", &MeshCollider::m_Corners);
}

void MeshCollider::SetMesh(std::span<const Vec3> positions, std::span<const std::uint32_t> indices) {
    List<Vec3> corners;
    for (std::uint32_t index : indices) {
        if (index >= positions.size()) ThrowBadIndex(index, positions.size());
        corners.push_back(positions[index]);
    }
    // An equal list marks nothing stale.
    Change(m_Corners, corners);
}

void MeshCollider::Measure(ColliderProxy& proxy) const {
    std::vector<Vec3> corners;
    // The corners are stored in world space, so each measuring builds the surface anew.
    for (const Vec3& corner : m_Corners) corners.push_back(Owner().TransformPoint(Center() + corner));
    // Fewer than three corners make no triangle; a sphere of radius 0 then stands in.
    proxy.surface = corners.size() >= 3 ? std::make_shared<TriangleSurface>(corners) : nullptr;
    proxy.solid = proxy.surface ? proxy.surface->BoundingBox() : Solid::Sphere(Owner().Position(), 0);
}

}  // namespace Engine
