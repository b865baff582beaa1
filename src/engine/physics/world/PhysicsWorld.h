#pragma once

#include "engine/physics/LayerMatrix.h"
#include "engine/physics/world/ColliderIndex.h"
#include "engine/physics/world/TouchTracker.h"

namespace Engine {

class Dynamics;
class RigidBody;

/// Steps the bodies, and tells components what they touch. Game code has no need of it.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    static PhysicsWorld& Get() { return PerRun<PhysicsWorld>(); }

    // Before and after the components' hooks of each physics step, and once after all steps of a frame.
    void BeginStep();
    void FinishStep();
    void FinishFrame();

    void Add(ColliderProxy& proxy);
    void Remove(ColliderProxy& proxy);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    /// The body is to be visited again in every step, until a step finds it at rest.
    void Wake(const RigidBody& body);

    /// A changed collider is only noted. It is measured again when a step or a query next needs it.
    void MarkStale(ColliderProxy& proxy);
    /// Takes a collider that is going away out of the lists of stale colliders, which hold it by its address.
    void Forget(Collider& collider);
    /// Every collider.
    void CatchUp();
    /// Whatever the bodies' world may need, and this collider.
    void CatchUp(ColliderProxy& proxy);

    /// Up to date, but for the triggers of the layers outside `triggers`.
    ColliderIndex& Index(LayerMask triggers = LayerMask::All());

    /// Counts the bodies made, so that a collider knows when one may have come between it and its own.
    void NoteBodyMade() { ++m_BodiesMade; }
    std::uint64_t BodiesMade() const { return m_BodiesMade; }

private:
    /// Solids, and the triggers that are to become solid, in the order in which they changed: that order reaches
    /// Bullet. A trigger that stays one never does, and waits until a search of its layer or the triggers' test.
    void CatchUpSolids();
    void CatchUpTriggers(LayerMask layers);
    template <class Unlist>
    void CatchUp(std::vector<Collider*>& stale, Unlist unlist);
    void Refresh(const Collider& collider, ColliderProxy& proxy);
    void MoveBodies();
    template <class Visit>
    void VisitAwakeBodies(Visit visit);
    std::vector<TouchTracker::Touch> FindTriggerEnters();

    Asset<LayerMatrix> m_Matrix;
    ColliderIndex m_Index;

    /// Made with the first solid collider.
    std::unique_ptr<Dynamics> m_Dynamics;
    std::vector<RigidBody*> m_Bodies;
    /// Whether each of `m_Bodies` may have anything to do in a step. Most shots fly by themselves, and their bodies,
    /// never read otherwise, would each be a miss of the caches in every pass over the bodies.
    std::vector<std::uint8_t> m_Awake;
    /// By address, not by handle, as catching up would read the table of handles for each. A collider that goes away
    /// takes itself out; null where one did.
    std::vector<Collider*> m_Stale;
    std::array<std::vector<Collider*>, Layers::kCount> m_StaleTriggers;
    LayerMask m_StaleTriggerLayers;
    TouchTracker m_Contacts;
    TouchTracker m_Overlaps;
    std::uint64_t m_LastSerial = 0;
    /// From 1, so that a collider that never searched knows it.
    std::uint64_t m_BodiesMade = 1;
    bool m_SteppedThisFrame = false;
};

}  // namespace Engine
