/*
 * Fits a capsule in the world to the scaled radius and height.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/physics/world/ColliderProxy.h"

namespace Engine {

REGISTER_COMPONENT(CapsuleCollider);

void CapsuleCollider::Describe(Fields<CapsuleCollider>& fields) {
    fields.Base<Collider>();
    fields.Add("radius", &CapsuleCollider::m_Radius);
    fields.Add("height", &CapsuleCollider::m_Height);
}

void CapsuleCollider::Measure(ColliderProxy& proxy) const {
    const Vec3 reach = glm::abs(Owner().WorldScale() * Vec3(m_Radius, m_Height / 2, m_Radius));
    const float radius = std::max(reach.x, reach.z);
    // Half the segment between the cap centres: radius 0.5 and height 2 leave 0.5. A height below
    // the diameter leaves 0, a sphere.
    const Vec3 core(0, std::max(reach.y - radius, 0.0f), 0);
    proxy.solid = {Owner().TransformPoint(Center()), Owner().Rotation(), core, radius};
}

}  // namespace Engine
