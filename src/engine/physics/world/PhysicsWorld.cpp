#include "engine/physics/world/PhysicsWorld.h"

#include <bit>

#include "engine/physics/Collision.h"
#include "engine/physics/world/Dynamics.h"

namespace Engine {

namespace {

using Touch = TouchTracker::Touch;

/// Calls a hook on the components of a collider's object, and on those of its body's object, that hear touches: the
/// others' hooks do nothing, but a robot carries many, and calling each would be a miss of the caches.
/// `holder` is the body's object, as the collider found it with the body: while the body lives it stays the body's, so
/// telling it need not read the body.
template <class Hook>
void Tell(const Collider& collider, Ref<RigidBody> body, SceneObject* holder, Hook hook) {
    SceneObject* const own = &collider.Owner();
    for (SceneObject* object : {own, body && holder != own ? holder : nullptr}) {
        if (!object) continue;
        object->VisitTouchHearers([&](Component& component) { Faults::Guard(&component, [&] { hook(component); }); });
    }
}

void Deliver(const Touch& touch) {
    // An earlier hook may have switched either collider off, and even on again for another use.
    if (touch.serials != std::pair(touch.first->serial, touch.second->serial)) return;

    Collider& first = touch.first->collider;
    Collider& second = touch.second->collider;
    const Ref<RigidBody> firstBody = first.AttachedBody();
    SceneObject* const firstHolder = touch.first->bodyLink.holder;
    const Ref<RigidBody> secondBody = second.AttachedBody();
    SceneObject* const secondHolder = touch.second->bodyLink.holder;
    if (firstBody && firstBody == secondBody) return;

    if (touch.first->isTrigger || touch.second->isTrigger) {
        Tell(first, firstBody, firstHolder, [&](Component& component) { component.OnTriggerEnter(second); });
        Tell(second, secondBody, secondHolder, [&](Component& component) { component.OnTriggerEnter(first); });
    } else {
        const Collision withSecond{second, secondBody, touch.point, touch.normal};
        const Collision withFirst{first, firstBody, touch.point, -touch.normal};
        Tell(first, firstBody, firstHolder, [&](Component& component) { component.OnCollisionEnter(withSecond); });
        Tell(second, secondBody, secondHolder, [&](Component& component) { component.OnCollisionEnter(withFirst); });
    }
}

}  // namespace

PhysicsWorld::PhysicsWorld() = default;

PhysicsWorld::~PhysicsWorld() {
    // At shutdown a collider may outlive the world: it must not come back to a world that is gone to be forgotten.
    for (Collider* collider : m_Stale) {
        if (collider) collider->m_Proxy.listedAsSolid = false;
    }
    for (const std::vector<Collider*>& stale : m_StaleTriggers) {
        for (Collider* collider : stale) {
            if (collider) collider->m_Proxy.listedAsTrigger = {};
        }
    }
}

void PhysicsWorld::Add(ColliderProxy& proxy) {
    if (!m_Matrix) m_Matrix = Assets::Require<LayerMatrix>("Layers");
    proxy.serial = ++m_LastSerial;
    MarkStale(proxy);
}

void PhysicsWorld::Remove(ColliderProxy& proxy) {
    m_Index.Remove(proxy);
    // A trigger never reaches the bodies' world: a shot that ends need not look for itself there.
    if (m_Dynamics && !proxy.isTrigger) m_Dynamics->Remove(proxy);
    proxy.serial = 0;
}

void PhysicsWorld::Add(RigidBody& body) {
    body.m_Slot = static_cast<int>(m_Bodies.size());
    m_Bodies.push_back(&body);
    m_Awake.push_back(1);
}

void PhysicsWorld::Remove(RigidBody& body) {
    if (m_Dynamics) m_Dynamics->Remove(body);
    m_Bodies[body.m_Slot] = m_Bodies.back();
    m_Awake[body.m_Slot] = m_Awake.back();
    m_Bodies.back()->m_Slot = body.m_Slot;
    m_Bodies.pop_back();
    m_Awake.pop_back();
    body.m_Slot = -1;
}

void PhysicsWorld::Wake(const RigidBody& body) {
    m_Awake[body.m_Slot] = 1;
}

template <class Visit>
void PhysicsWorld::VisitAwakeBodies(Visit visit) {
    // Those that there were at the start, as a loop over the list would visit. Most places are passed over on their
    // mark alone, so the list and the marks are read without a check of each place.
    RigidBody* const* const bodies = m_Bodies.data();
    std::uint8_t* const awake = m_Awake.data();
    for (std::size_t i = 0, count = m_Bodies.size(); i < count; ++i) {
        if (awake[i]) visit(*bodies[i], awake[i]);
    }
}

void PhysicsWorld::MarkStale(ColliderProxy& proxy) {
    if (proxy.serial == 0) return;
    proxy.isStale = true;
    const Collider& collider = proxy.collider;
    const int layer = proxy.isTrigger && collider.IsTrigger() ? collider.Owner().Layer() : -1;
    if (!LayerMask::All().Contains(layer)) {
        if (!std::exchange(proxy.listedAsSolid, true)) m_Stale.push_back(&proxy.collider);
        return;
    }
    // Listed under its layer and under the one that it is leaving, as a search of either must find it measured.
    for (const int listed : {proxy.layer, layer}) {
        if (proxy.listedAsTrigger.Contains(listed)) continue;
        proxy.listedAsTrigger = proxy.listedAsTrigger | LayerMask::Of(listed);
        m_StaleTriggers[listed].push_back(&proxy.collider);
        m_StaleTriggerLayers = m_StaleTriggerLayers | LayerMask::Of(listed);
    }
}

void PhysicsWorld::Forget(Collider& collider) {
    ColliderProxy& proxy = collider.m_Proxy;
    const auto forget = [&](std::vector<Collider*>& stale) { std::ranges::replace(stale, &collider, nullptr); };
    if (std::exchange(proxy.listedAsSolid, false)) forget(m_Stale);
    for (std::uint32_t listed = std::exchange(proxy.listedAsTrigger, {}).bits; listed != 0; listed &= listed - 1) {
        forget(m_StaleTriggers[std::countr_zero(listed)]);
    }
}

template <class Unlist>
void PhysicsWorld::CatchUp(std::vector<Collider*>& stale, Unlist unlist) {
    // Colliders lie all over the heap. Asking for the memory of those a little further on lets it arrive meanwhile.
    constexpr std::size_t kFar = 4, kNear = 2;
    for (std::size_t i = 0, count = stale.size(); i < count; ++i) {
        if (i + kFar < count) __builtin_prefetch(stale[i + kFar]);
        if (i + kNear < count) {
            if (const Collider* ahead = stale[i + kNear]) ahead->Prefetch();
        }
        Collider* const collider = stale[i];
        if (!collider) continue;
        ColliderProxy& proxy = collider->m_Proxy;
        unlist(proxy);
        if (!std::exchange(proxy.isStale, false)) continue;
        if (proxy.serial != 0) Faults::Guard(collider, [&] { Refresh(*collider, proxy); });
    }
    stale.clear();
}

void PhysicsWorld::CatchUpSolids() {
    CatchUp(m_Stale, [](ColliderProxy& proxy) { proxy.listedAsSolid = false; });
}

void PhysicsWorld::CatchUpTriggers(LayerMask layers) {
    for (std::uint32_t due = (layers & m_StaleTriggerLayers).bits; due != 0; due &= due - 1) {
        const int layer = std::countr_zero(due);
        const LayerMask unlisted = ~LayerMask::Of(layer);
        CatchUp(m_StaleTriggers[layer],
                [&](ColliderProxy& proxy) { proxy.listedAsTrigger = proxy.listedAsTrigger & unlisted; });
        m_StaleTriggerLayers = m_StaleTriggerLayers & unlisted;
    }
}

void PhysicsWorld::CatchUp() {
    CatchUpSolids();
    CatchUpTriggers(LayerMask::All());
}

void PhysicsWorld::CatchUp(ColliderProxy& proxy) {
    CatchUpSolids();
    if (!std::exchange(proxy.isStale, false) || proxy.serial == 0) return;
    Faults::Guard(&proxy.collider, [&] { Refresh(proxy.collider, proxy); });
}

ColliderIndex& PhysicsWorld::Index(LayerMask triggers) {
    CatchUpSolids();
    CatchUpTriggers(triggers);
    return m_Index;
}

void PhysicsWorld::Refresh(const Collider& collider, ColliderProxy& proxy) {
    if (proxy.layer != collider.Owner().Layer() || proxy.isTrigger != collider.IsTrigger()) {
        m_Index.Remove(proxy);
        if (m_Dynamics) m_Dynamics->Remove(proxy);
        proxy.layer = collider.Owner().Layer();
        proxy.isTrigger = collider.IsTrigger();
    }
    proxy.meets = m_Matrix->Met(proxy.layer);
    collider.Measure(proxy);
    if (!std::isfinite(glm::length(proxy.solid.center + proxy.solid.Reach()))) {
        // It would spread through the tree and the solver, and take everything else with it.
        Remove(proxy);
        throw std::runtime_error("its position or size is not a number");
    }
    m_Index.Place(proxy);
    if (proxy.isTrigger) return;

    if (!m_Dynamics) m_Dynamics = std::make_unique<Dynamics>();
    RigidBody* body = proxy.surface ? nullptr : collider.AttachedBody().Get();
    m_Dynamics->Place(proxy, body && body->IsDynamic() ? body : nullptr);
}

void PhysicsWorld::BeginStep() {
    VisitAwakeBodies([](RigidBody& body, std::uint8_t&) {
        if (!body.m_Travel) return;
        body.Show(1);
        body.m_Travel.reset();
    });
}

void PhysicsWorld::FinishStep() {
    m_SteppedThisFrame = true;
    MoveBodies();

    // Both lists are made before any hook runs, so that what a hook switches on waits for the next step.
    const std::vector<Touch> contacts = m_Contacts.TakeNew();
    const std::vector<Touch> enters = FindTriggerEnters();
    std::ranges::for_each(contacts, Deliver);
    std::ranges::for_each(enters, Deliver);
}

void PhysicsWorld::FinishFrame() {
    VisitAwakeBodies([](RigidBody& body, std::uint8_t&) {
        if (body.m_Travel) body.Show(Time::PhysicsBlend());
    });
    // A trigger that is on for a single frame must not fall between two steps.
    if (!std::exchange(m_SteppedThisFrame, false) && Time::Delta() > 0) {
        std::ranges::for_each(FindTriggerEnters(), Deliver);
    }
}

void PhysicsWorld::MoveBodies() {
    CatchUpSolids();
    VisitAwakeBodies([](RigidBody& body, std::uint8_t&) { body.Accelerate(); });
    if (m_Dynamics) m_Dynamics->Step(m_Contacts);

    VisitAwakeBodies([](RigidBody& body, std::uint8_t& awake) {
        const Vec3 way = body.m_Move + body.m_Velocity * Time::kPhysicsStep;
        if (!body.m_IsSolid && way != Vec3()) body.Arrive(body.Owner().Position() + way);
        awake = !body.IsAtRest();
    });
}

std::vector<Touch> PhysicsWorld::FindTriggerEnters() {
    Index().FindTriggerOverlaps([this](const ColliderProxy& a, const ColliderProxy& b) { m_Overlaps.Note(a, b); });
    return m_Overlaps.TakeNew();
}

}  // namespace Engine
