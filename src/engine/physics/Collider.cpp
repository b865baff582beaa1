#include "engine/physics/Collider.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/world/PhysicsWorld.h"

namespace Engine {

void Collider::Describe(Fields<Collider>& fields) {
    fields.Add("isTrigger", &Collider::m_IsTrigger);
    fields.Add("center", &Collider::m_Center);
    fields.Add("material", &Collider::m_Material);
}

Collider::Collider() : m_Proxy(std::make_unique<ColliderProxy>(*this)) {}

Collider::~Collider() = default;

Ref<RigidBody> Collider::AttachedBody() const {
    return Owner().GetComponentInParent<RigidBody>();
}

Vec3 Collider::ClosestPoint(const Vec3& point) const {
    return Measured().ClosestPoint(point);
}

Bounds Collider::WorldBounds() const {
    const Solid& solid = Measured().solid;
    return {solid.center, 2.0f * solid.Reach()};
}

const ColliderProxy& Collider::Measured() const {
    if (m_Proxy->serial != 0) {
        PhysicsWorld::Get().CatchUp();
    } else {
        Measure(*m_Proxy);
    }
    return *m_Proxy;
}

void Collider::Prefetch() const {
    __builtin_prefetch(m_Proxy.get());
    __builtin_prefetch(&Owner());
}

void Collider::OnFieldsChanged() {
    PhysicsWorld::Get().MarkStale(*m_Proxy);
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Add(*m_Proxy);
}

void Collider::OnDisable() {
    PhysicsWorld::Get().Remove(*m_Proxy);
}

}  // namespace Engine
