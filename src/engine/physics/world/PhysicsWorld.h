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

    /// A changed collider is only noted. It is measured again when a step or a query next needs it.
    void MarkStale(ColliderProxy& proxy);
    void CatchUp();

    /// Up to date.
    ColliderIndex& Index();

    /// Counts the bodies made, so that a collider knows when one may have come between it and its own.
    void NoteBodyMade() { ++m_BodiesMade; }
    std::uint64_t BodiesMade() const { return m_BodiesMade; }

private:
    void Refresh(ColliderProxy& proxy);
    void MoveBodies();
    std::vector<TouchTracker::Touch> FindTriggerEnters();

    Asset<LayerMatrix> m_Matrix;
    ColliderIndex m_Index;

    /// Made with the first solid collider.
    std::unique_ptr<Dynamics> m_Dynamics;
    std::vector<RigidBody*> m_Bodies;
    std::vector<Ref<Collider>> m_Stale;
    TouchTracker m_Contacts;
    TouchTracker m_Overlaps;
    std::uint64_t m_LastSerial = 0;
    /// From 1, so that a collider that never searched knows it.
    std::uint64_t m_BodiesMade = 1;
    bool m_SteppedThisFrame = false;
};

}  // namespace Engine
