#pragma once

#include <btBulletDynamicsCommon.h>

#include <span>

#include "engine/physics/geometry/Solid.h"
#include "engine/physics/world/PartPairs.h"
#include "engine/scene/Layers.h"

namespace Engine {

namespace Detail {

/// What a Bullet world is made of; a base class, so that it is built first.
struct BulletMachinery {
    explicit BulletMachinery(PartFilter meet);

    btDefaultCollisionConfiguration configuration;
    PartPairsMaker partPairs;
    PartPairsDispatcher dispatcher;

    /// Sweep and prune, since Bullet's tree compares addresses and would make two runs differ.
    btAxisSweep3 broadphase;
    btSequentialImpulseConstraintSolver solver;
};

}  // namespace Detail

/// A Bullet world tuned for upright bodies that walk on tiles and along walls. It applies no gravity of its own.
class BulletWorld final : private Detail::BulletMachinery, public btDiscreteDynamicsWorld {
public:
    /// Bodies are made this much larger and rest this deep in what they touch, so that resting contacts never break.
    static constexpr float kSkin = 0.005f;

    /// What an object's user index says of it.
    enum Role { kPlain = 0, kSteadfast = 1, kCarried = 2 };

    /// Only parts that `meet` may touch, within a body of several parts or outside.
    explicit BulletWorld(PartFilter meet);

    void AddScenery(btCollisionObject& scenery, LayerMask layers, LayerMask meets);
    void AddBody(btRigidBody& body, LayerMask layers, LayerMask meets);

    /// How much of a way a solid may go in one step, from 0 to 1, without passing through scenery.
    float SafeShare(const Solid& solid, const Vec3& way, LayerMask meets) const;

    std::span<btPersistentManifold*> Manifolds();

private:
    /// A contact between a body and scenery.
    struct Support {
        int body;
        /// The point's distance as the step found it, kept here so that sorting reads no manifold.
        btScalar distance;
        btManifoldPoint* point;
        btVector3 onScenery;

        /// Turns the point's normal into one that leaves the scenery.
        float sign;
    };

    void RequireRoom() const;
    void solveConstraints(btContactSolverInfo& settings) override;
    static void KeepBodiesAbreast(btPersistentManifold& manifold);
    /// Lists the contacts of a body and scenery, for SmoothSeams.
    void NoteSupports(btPersistentManifold& manifold);
    void SmoothSeams();
    void MakeWayForSteadfastBodies();

    std::vector<Support> m_Supports;
    /// The manifolds of a steadfast body and something that is not, in the order of all manifolds.
    std::vector<btPersistentManifold*> m_Firm;

    /// Contacts kept from the solver for this step, with their true distances, which the reports still need.
    std::vector<std::pair<btManifoldPoint*, btScalar>> m_Withheld;
};

}  // namespace Engine
