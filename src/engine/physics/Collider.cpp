#include "engine/physics/Collider.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/world/PhysicsWorld.h"

namespace Engine {

namespace {

/// Whether the body that a collider's object last found is still the nearest.
bool StillHolds(const ColliderProxy::BodyLink& link, const SceneObject& object) {
    // A body made since may stand nearer.
    if (link.bodiesMade != PhysicsWorld::Get().BodiesMade()) return false;
    if (link.holder) {
        if (!link.body) return false;
        // Nothing can come between a collider and a body on its own object or its parent.
        if (link.holder == &object || link.holder == object.Parent().Get()) return true;
    }
    // Each change of parent at or above the object changes its pose's version.
    return link.poseVersion == object.PoseVersion();
}

}  // namespace

void Collider::Describe(Fields<Collider>& fields) {
    fields.Add("isTrigger", &Collider::m_IsTrigger);
    fields.Add("center", &Collider::m_Center);
    fields.Add("material", &Collider::m_Material);
}

Collider::Collider() = default;

Collider::~Collider() {
    // The lists of stale colliders hold it by its address.
    if (m_Proxy.listedAsSolid || m_Proxy.listedAsTrigger != LayerMask()) PhysicsWorld::Get().Forget(*this);
}

Ref<RigidBody> Collider::AttachedBody() const {
    // The search visits every component at and above the collider, and most answers hold for many steps.
    ColliderProxy::BodyLink& link = m_Proxy.bodyLink;
    if (!StillHolds(link, Owner())) {
        const Ref<RigidBody> body = Owner().GetComponentInParent<RigidBody>();
        link = {body, body ? &body->Owner() : nullptr, PhysicsWorld::Get().BodiesMade(), Owner().PoseVersion()};
    }
    return link.body;
}

Vec3 Collider::ClosestPoint(const Vec3& point) const {
    return Measured().ClosestPoint(point);
}

Bounds Collider::WorldBounds() const {
    const Solid& solid = Measured().solid;
    return {solid.center, 2.0f * solid.Reach()};
}

const ColliderProxy& Collider::Measured() const {
    if (m_Proxy.serial != 0) {
        PhysicsWorld::Get().CatchUp(m_Proxy);
    } else {
        Measure(m_Proxy);
    }
    return m_Proxy;
}

void Collider::Prefetch() const {
    // What measuring reads, from the proxy's serial to the shape's sizes after the center: two blocks or three.
    __builtin_prefetch(&m_Proxy.serial);
    __builtin_prefetch(&m_Proxy.solid.core);
    __builtin_prefetch(&m_Center + 1);
    __builtin_prefetch(&Owner());
}

void Collider::OnFieldsChanged() {
    PhysicsWorld::Get().MarkStale(m_Proxy);
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Add(m_Proxy);
}

void Collider::OnDisable() {
    PhysicsWorld::Get().Remove(m_Proxy);
}

}  // namespace Engine
