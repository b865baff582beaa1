/*
 * Steps the crowd in plain Bullet as a baseline for the engine's figures. BareWorld builds static
 * tiles and dynamic walkers once; each Step steers the walkers, advances the simulation, then
 * moves every shot by hand and queries its contacts. Shots are not in the world: one shared probe
 * takes each shot's place in turn.
 */
#include <btBulletDynamicsCommon.h>

#include "bench/Crowd.h"
#include "engine/physics/geometry/BulletShapes.h"

namespace Bench::Crowd {
namespace {

struct OverlapCounter final : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet can report a point while a gap is still left. Points are counted, not pairs.
        overlaps += point.getDistance() <= 0;
        return 0;
    }

    int overlaps = 0;
};

/// The yardstick: Bullet as it comes, with one contact query for each shot.
class BareWorld {
public:
    BareWorld(int walkers, int shots) {
        RandomStream random(1);
        for (int tile = 0; tile < kTilesPerSide * kTilesPerSide; ++tile) Add(m_Tiles, m_TileShape, 0, TileCenter(tile));
        for (int i = 0; i < walkers; ++i) {
            const Course& course = m_WalkerCourses.emplace_back(random, kWalkerHeight / 2, kWalkerSpeed);
            // Setting a velocity does not wake a sleeping body, so walkers must never fall asleep.
            Add(m_Walkers, m_WalkerShape, 1, course.start).setActivationState(DISABLE_DEACTIVATION);
        }
        for (int i = 0; i < shots; ++i) m_Shots.emplace_back(random, 1, kShotSpeed);
        m_Probe.setCollisionShape(&m_ShotShape);
        m_World.setForceUpdateAllAabbs(false);
    }

    /// Gives the number of overlaps.
    int Step() {
        for (std::size_t i = 0; i < m_Walkers.size(); ++i) {
            btRigidBody& body = m_Walkers[i];
            const Vec3 velocity = m_WalkerCourses[i].VelocityAt(FromBullet(body.getWorldTransform().getOrigin()));
            body.setLinearVelocity({velocity.x, body.getLinearVelocity().y(), velocity.z});
        }
        // With zero substeps Bullet advances once by exactly this time.
        m_World.stepSimulation(Time::kPhysicsStep, 0);

        OverlapCounter counter;
        for (Course& shot : m_Shots) {
            shot.start += shot.VelocityAt(shot.start) * Time::kPhysicsStep;
            m_Probe.getWorldTransform().setOrigin(ToBullet(shot.start));
            m_World.contactTest(&m_Probe, counter);
        }
        return counter.overlaps;
    }

private:
    btRigidBody& Add(std::deque<btRigidBody>& bodies, btCollisionShape& shape, float mass, const Vec3& position) {
        // Inertia stays zero, which Bullet takes as unable to turn, so walkers stay upright.
        btRigidBody& body = bodies.emplace_back(mass, nullptr, &shape);
        // Must precede addRigidBody, which computes the broadphase box; the resting tiles' boxes
        // are not refreshed later.
        body.getWorldTransform().setOrigin(ToBullet(position));
        m_World.addRigidBody(&body);
        return body;
    }

    btBoxShape m_TileShape{btVector3(kTileSize, 1, kTileSize) / 2};
    // Bullet wants the height without the caps: 2 - 2 * 0.5 = 1.
    btCapsuleShape m_WalkerShape{kWalkerRadius, kWalkerHeight - 2 * kWalkerRadius};
    btSphereShape m_ShotShape{kShotRadius};
    // The world keeps pointers to bodies, and a growing deque does not move its elements.
    std::deque<btRigidBody> m_Tiles;
    std::deque<btRigidBody> m_Walkers;
    std::vector<Course> m_WalkerCourses;
    std::vector<Course> m_Shots;
    btCollisionObject m_Probe;

    btDefaultCollisionConfiguration m_Configuration;
    btCollisionDispatcher m_Dispatcher{&m_Configuration};
    btDbvtBroadphase m_Broadphase;
    btSequentialImpulseConstraintSolver m_Solver;
    // Declared last, so it is destroyed before the bodies and parts it refers to.
    btDiscreteDynamicsWorld m_World{&m_Dispatcher, &m_Broadphase, &m_Solver, &m_Configuration};
};

void BareBulletCrowd(benchmark::State& state) {
    BareWorld world(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    int overlaps = 0;
    Measure(state, [&] { overlaps = world.Step(); });
    state.counters["overlaps"] = overlaps;
}

BENCHMARK(BareBulletCrowd)->Name("Crowd/BareBullet")->Apply(Sizes);

}  // namespace
}  // namespace Bench::Crowd
