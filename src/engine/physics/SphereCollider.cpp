/*
 * Registers the ball collider, describes its fields and turns its radius and centre into a
 * world-space Solid.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/physics/world/ColliderProxy.h"

namespace Engine {

REGISTER_COMPONENT(SphereCollider);

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
    fields.Base<Collider>();
    fields.Add("radius", &SphereCollider::m_Radius);
}

void SphereCollider::Measure(ColliderProxy& proxy) const {
    // A mirrored scale is negative, hence the absolute values: radius 0.5 under scale (1, -3, 2)
    // gives 1.5.
    const Vec3 radii = glm::abs(Owner().WorldScale() * m_Radius);
    proxy.solid = Solid::Sphere(Owner().TransformPoint(Center()), std::max({radii.x, radii.y, radii.z}));
}

}  // namespace Engine
