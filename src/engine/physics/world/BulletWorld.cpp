#include "engine/physics/world/BulletWorld.h"

#include "engine/physics/geometry/BulletShapes.h"

namespace Engine {

namespace {

constexpr int kMostObjects = 8000;

/// Objects further out still collide, only more slowly.
constexpr float kWorldReach = 1000;

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = 1024;
    return pools;
}

struct SceneryRay final : btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return (proxy->m_collisionFilterGroup & m_collisionFilterMask) != 0 &&
               static_cast<btCollisionObject*>(proxy->m_clientObject)->isStaticObject();
    }
};

}  // namespace

Detail::BulletMachinery::BulletMachinery(PartFilter meet)
    : configuration(SmallPools()),
      partPairs(meet),
      dispatcher(configuration, partPairs),
      broadphase(ToBullet(Vec3(-kWorldReach)), ToBullet(Vec3(kWorldReach)), kMostObjects, nullptr,
                 /*disableRaycastAccelerator=*/true) {
    partPairs.Serve(dispatcher);
}

BulletWorld::BulletWorld(PartFilter meet)
    : BulletMachinery(meet), btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration) {
    setGravity({0, 0, 0});
    setForceUpdateAllAabbs(false);

    // Every overlap is undone within the step, and by position alone, so that it never turns into a bounce.
    btContactSolverInfo& settings = getSolverInfo();
    settings.m_splitImpulse = true;
    settings.m_splitImpulsePenetrationThreshold = 0;
    settings.m_erp2 = 1;
    settings.m_linearSlop = kSkin;
    // A settled crowd needs fewer than the solver's ten rounds: it stops once a round changes next to nothing. A crowd
    // pressed together round one body would go on to the tenth, and overlap no less for it, so it stops at the fifth.
    settings.m_leastSquaresResidualThreshold = 1e-6f;
    settings.m_numIterations = 5;
}

void BulletWorld::RequireRoom() const {
    if (getNumCollisionObjects() >= kMostObjects) throw std::runtime_error("there are too many solid colliders");
}

void BulletWorld::AddScenery(btCollisionObject& scenery, LayerMask layers, LayerMask meets) {
    RequireRoom();
    scenery.setActivationState(ISLAND_SLEEPING);
    addCollisionObject(&scenery, static_cast<int>(layers.bits), static_cast<int>(meets.bits));
}

void BulletWorld::AddBody(btRigidBody& body, LayerMask layers, LayerMask meets) {
    RequireRoom();
    // A sleeper would hang in the air when its tile goes.
    body.setActivationState(DISABLE_DEACTIVATION);
    addRigidBody(&body, static_cast<int>(layers.bits), static_cast<int>(meets.bits));
}

float BulletWorld::SafeShare(const Solid& solid, const Vec3& way, LayerMask meets) const {
    // While its centre stays clear of a surface, the solver pushes a solid out on the right side.
    const float clearance = solid.InnerRadius() / 2;
    const float length = glm::length(way);
    if (length <= clearance) return 1;

    SceneryRay ray(ToBullet(solid.center), ToBullet(solid.center + way * (1 + clearance / length)));
    ray.m_collisionFilterMask = static_cast<int>(meets.bits);
    rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
    if (!ray.hasHit()) return 1;
    return Math::Clamp01((ray.m_closestHitFraction * (length + clearance) - clearance) / length);
}

std::span<btPersistentManifold*> BulletWorld::Manifolds() {
    return {dispatcher.getInternalManifoldPointer(), static_cast<std::size_t>(dispatcher.getNumManifolds())};
}

void BulletWorld::solveConstraints(btContactSolverInfo& settings) {
    // A crowd's manifolds outgrow the caches, so one walk over them serves the bodies' contacts and the scenery's.
    m_Supports.clear();
    m_Firm.clear();
    for (btPersistentManifold* manifold : Manifolds()) {
        const btCollisionObject& a = *manifold->getBody0();
        const btCollisionObject& b = *manifold->getBody1();
        if (a.isStaticObject() || b.isStaticObject()) {
            NoteSupports(*manifold);
        } else {
            KeepBodiesAbreast(*manifold);
        }
        if ((a.getUserIndex() == kSteadfast) != (b.getUserIndex() == kSteadfast)) m_Firm.push_back(manifold);
    }
    SmoothSeams();
    MakeWayForSteadfastBodies();
    btDiscreteDynamicsWorld::solveConstraints(settings);
    for (const auto& [point, distance] : m_Withheld) point->setDistance(distance);
    m_Withheld.clear();
}

/// A steadfast body and another body are parted by moving the other one alone, and the solver never sees their
/// contact. What a kinematic body carries simply passes through. Fixed scenery pushes it as it pushes anything.
void BulletWorld::MakeWayForSteadfastBodies() {
    // A contact this far apart neither pushes nor rubs.
    constexpr btScalar kApart = 1;

    for (btPersistentManifold* manifold : m_Firm) {
        const bool firstIsFirm = manifold->getBody0()->getUserIndex() == kSteadfast;
        auto* other = const_cast<btCollisionObject*>(firstIsFirm ? manifold->getBody1() : manifold->getBody0());
        if (other->isStaticObject() && other->getUserIndex() != kCarried) continue;

        btScalar deepest = 0;
        btVector3 normal(0, 0, 0);
        for (int i = 0; i < manifold->getNumContacts(); ++i) {
            btManifoldPoint& point = manifold->getContactPoint(i);
            if (point.getDistance() < deepest) {
                deepest = point.getDistance();
                normal = point.m_normalWorldOnB;
            }
            m_Withheld.emplace_back(&point, point.getDistance());
            point.setDistance(kApart);
        }
        // The normal points from the second object to the first, and the distance is negative while they overlap.
        if (!other->isStaticObject() && deepest < 0) {
            btTransform& pose = other->getWorldTransform();
            pose.setOrigin(pose.getOrigin() + (firstIsFirm ? normal : -normal) * deepest);
        }
    }
}

/// Bodies push one another only sideways. Otherwise a large one would climb a small one, or land on its head.
void BulletWorld::KeepBodiesAbreast(btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        btVector3& normal = manifold.getContactPoint(i).m_normalWorldOnB;
        normal.setY(0);
        normal.safeNormalize();
    }
}

void BulletWorld::NoteSupports(btPersistentManifold& manifold) {
    const bool sceneryIsB = manifold.getBody1()->isStaticObject();
    const int body = (sceneryIsB ? manifold.getBody0() : manifold.getBody1())->getWorldArrayIndex();
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        btManifoldPoint& point = manifold.getContactPoint(i);
        m_Supports.push_back({body, point.getDistance(), &point,
                              sceneryIsB ? point.getPositionWorldOnB() : point.getPositionWorldOnA(),
                              sceneryIsB ? 1.0f : -1.0f});
    }
}

/// Where two tiles or wall pieces abut, the edge of the next one pushes at a slant, and would trip the body. So a
/// contact that lies in the plane of a deeper one takes over that one's normal.
void BulletWorld::SmoothSeams() {
    constexpr float kSamePlane = 0.02f;
    constexpr float kCosineOfSlant = 0.5f;

    std::ranges::sort(m_Supports, {}, [](const Support& s) { return std::pair(s.body, s.distance); });
    for (auto deeper = m_Supports.begin(); deeper != m_Supports.end(); ++deeper) {
        const btVector3 normal = deeper->point->m_normalWorldOnB * deeper->sign;
        for (auto other = deeper + 1; other != m_Supports.end() && other->body == deeper->body; ++other) {
            if (normal.dot(other->point->m_normalWorldOnB) * other->sign > kCosineOfSlant &&
                std::abs(normal.dot(other->onScenery - deeper->onScenery)) < kSamePlane) {
                other->point->m_normalWorldOnB = normal * other->sign;
            }
        }
    }
}

}  // namespace Engine
