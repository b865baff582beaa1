/*
 * Turns the box's size and its object's pose into a solid in the world.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/world/ColliderProxy.h"

namespace Engine {

REGISTER_COMPONENT(BoxCollider);

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Base<Collider>();
    fields.Add("size", &BoxCollider::m_Size);
}

void BoxCollider::Measure(ColliderProxy& proxy) const {
    // A mirrored scale must not give negative extents: size 2 at scale -3 gives 3.
    const Vec3 halfExtents = glm::abs(Owner().WorldScale() * m_Size) / 2.0f;
    proxy.solid = Solid::Box(Owner().TransformPoint(Center()), halfExtents, Owner().Rotation());
}

}  // namespace Engine
