#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <LinearMath/btPoolAllocator.h>
#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/physics/world/PartPairs.h"

namespace Engine {
namespace {

/// What a child shape is, in its user index.
enum Kind { kCapsule = 1, kStand = 2, kTile = 3 };

Kind KindOf(const btCollisionShape& shape) {
    return static_cast<Kind>(shape.getUserIndex());
}

bool AllMeet(const btCollisionShape&, const btCollisionShape&) {
    return true;
}

/// As the game's layers have it: a stand meets only scenery.
bool StandsMeetTiles(const btCollisionShape& a, const btCollisionShape& b) {
    return (KindOf(a) != kStand && KindOf(b) != kStand) || KindOf(a) == kTile || KindOf(b) == kTile;
}

bool NoneMeet(const btCollisionShape&, const btCollisionShape&) {
    return false;
}

/// One contact, told apart from the order in which either algorithm names the objects of its pair.
struct Contact {
    int lowerObject, lowerKind, higherObject, higherKind;
    float distance;

    auto Key() const { return std::tie(lowerObject, lowerKind, higherObject, higherKind); }
    auto operator<=>(const Contact&) const = default;
};

/// Bullet's algorithm for two convex shapes, as it meets a stand and a tile, but too large to be built in its pair.
struct LargeAlgorithm final : btConvexConvexAlgorithm {
    using btConvexConvexAlgorithm::btConvexConvexAlgorithm;

    struct Maker final : btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                       const btCollisionObjectWrapper* first,
                                                       const btCollisionObjectWrapper* second) override {
            void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(LargeAlgorithm));
            return new (memory) LargeAlgorithm(info.m_manifold, info, first, second, &solver, 0, 3);
        }

        btGjkEpaPenetrationDepthSolver solver;
    };

    std::array<std::byte, 8> padding{};
};
static_assert(sizeof(LargeAlgorithm) > PartPairsMaker::kRoom);

/// A grid of bodies of a capsule and a stand each, on a tile, with Bullet's own algorithm for pairs of compound shapes
/// or with ours.
class BareWorld {
public:
    BareWorld(int side, float spacing, PartFilter meet, bool largeStands = false) : m_Maker(meet) {
        if (meet) m_Maker.Serve(m_Dispatcher);
        if (largeStands)
            m_Dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &m_Large);
        m_Capsule.setUserIndex(kCapsule);
        m_Stand.setUserIndex(kStand);
        m_Tile.setUserIndex(kTile);

        // Bullet keeps their addresses.
        const auto bodies = static_cast<std::size_t>(side) * static_cast<std::size_t>(side);
        m_Objects.reserve(bodies + 1);
        m_Shapes.reserve(bodies);
        for (int x = 0; x < side; ++x) {
            for (int z = 0; z < side; ++z) {
                btCompoundShape& body = m_Shapes.emplace_back(/*enableDynamicAabbTree=*/false);
                body.addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 1, 0)), &m_Capsule);
                body.addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.3f, 0)), &m_Stand);
                Add(body, btVector3(static_cast<float>(x), 0, static_cast<float>(z)) * spacing);
            }
        }
        // Last, so that a body comes first in its pairs with the tile, and each of its parts is placed.
        Add(m_Tile, btVector3(0, -0.5f, 0));
    }

    ~BareWorld() { RemoveAll(); }

    void RemoveAll() {
        for (btCollisionObject& object : m_Objects) m_World.removeCollisionObject(&object);
        m_Objects.clear();
    }

    BareWorld(const BareWorld&) = delete;
    BareWorld& operator=(const BareWorld&) = delete;

    /// Moves every body by `way` times its place in the grid, and finds the contacts.
    std::vector<Contact> Step(float way) {
        for (std::size_t i = 0; i + 1 < m_Objects.size(); ++i) {
            btVector3& origin = m_Objects[i].getWorldTransform().getOrigin();
            origin += btVector3(origin.x(), 0, origin.z()) * way;
        }
        m_World.performDiscreteCollisionDetection();

        std::vector<Contact> contacts;
        for (int m = 0; m < m_Dispatcher.getNumManifolds(); ++m) {
            const btPersistentManifold& manifold = *m_Dispatcher.getManifoldByIndexInternal(m);
            for (int p = 0; p < manifold.getNumContacts(); ++p) {
                const btManifoldPoint& point = manifold.getContactPoint(p);
                Contact contact{manifold.getBody0()->getUserIndex(), PartOf(*manifold.getBody0(), point.m_index0),
                                manifold.getBody1()->getUserIndex(), PartOf(*manifold.getBody1(), point.m_index1),
                                point.getDistance()};
                if (contact.higherObject < contact.lowerObject) {
                    std::swap(contact.lowerObject, contact.higherObject);
                    std::swap(contact.lowerKind, contact.higherKind);
                }
                contacts.push_back(contact);
            }
        }
        std::ranges::sort(contacts);
        return contacts;
    }

    /// Whether each algorithm of a pair with a body in it starts in the middle of a line of the caches, which it shares
    /// with the end of its first algorithm for two parts.
    bool PairsShareLines() {
        const btBroadphasePairArray& pairs = m_Broadphase.getOverlappingPairCache()->getOverlappingPairArray();
        for (int i = 0; i < pairs.size(); ++i) {
            if (pairs[i].m_algorithm && reinterpret_cast<std::uintptr_t>(pairs[i].m_algorithm) % 64 != 32) return false;
        }
        return true;
    }

    int Pairs() { return m_Broadphase.getOverlappingPairCache()->getNumOverlappingPairs(); }

    /// The algorithms taken from the dispatcher's pool, which those of two parts keep out of where they fit in their
    /// pair's block.
    int AlgorithmsInPool() { return m_Configuration.getCollisionAlgorithmPool()->getUsedCount(); }
    /// Likewise their manifolds.
    int ManifoldsInPool() { return m_Configuration.getPersistentManifoldPool()->getUsedCount(); }
    int Manifolds() { return m_Dispatcher.getNumManifolds(); }

private:
    void Add(btCollisionShape& shape, const btVector3& at) {
        btCollisionObject& object = m_Objects.emplace_back();
        object.setCollisionShape(&shape);
        object.setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        object.setUserIndex(static_cast<int>(m_Objects.size()));
        m_World.addCollisionObject(&object);
    }

    static int PartOf(const btCollisionObject& object, int child) {
        const btCollisionShape& shape = *object.getCollisionShape();
        return KindOf(shape.isCompound() ? *static_cast<const btCompoundShape&>(shape).getChildShape(child) : shape);
    }

    btDefaultCollisionConfiguration m_Configuration;
    LargeAlgorithm::Maker m_Large;
    PartPairsMaker m_Maker;
    PartPairsDispatcher m_Dispatcher{m_Configuration, m_Maker};
    btAxisSweep3 m_Broadphase{btVector3(-100, -100, -100), btVector3(100, 100, 100)};
    btCollisionWorld m_World{&m_Dispatcher, &m_Broadphase, &m_Configuration};

    btCapsuleShape m_Capsule{0.5f, 1};
    btSphereShape m_Stand{0.3f};
    btBoxShape m_Tile{btVector3(50, 0.5f, 50)};
    std::vector<btCompoundShape> m_Shapes;
    std::vector<btCollisionObject> m_Objects;
};

TEST(PartPairsTest, FindsTheContactsOfBulletsOwnAlgorithmBetweenThePartsThatMeet) {
    // Crowds that close in step by step, so that contacts are kept, brought up to date and given up; the largest has
    // more pairs than a chunk of blocks holds.
    struct Case {
        int side;
        float spacing;
        PartFilter meet;
        bool largeStands;
        /// How many algorithms for two parts come from the dispatcher's pool, where none of their manifolds do; unset
        /// where pairs of more than two meetings take both from the pools.
        std::optional<int> inPool;
        const char* name;
    };
    const Case cases[] = {
        {2, 0.75f, AllMeet, false, {}, "two by two, all meet"},
        {3, 0.9f, StandsMeetTiles, false, 0, "three by three, stands meet tiles"},
        {8, 0.95f, StandsMeetTiles, false, 0, "eight by eight, stands meet tiles"},
        {3, 0.9f, NoneMeet, false, 0, "three by three, none meet"},
        // Each stand stands on the tile.
        {3, 0.9f, StandsMeetTiles, true, 9, "three by three, the stands' algorithms too large for their pairs"},
    };
    const float ways[] = {0, -0.02f, -0.02f, 0.1f, 0.3f};

    for (const auto& [side, spacing, meet, largeStands, inPool, name] : cases) {
        SCOPED_TRACE(name);
        BareWorld bullets(side, spacing, nullptr, largeStands);
        BareWorld ours(side, spacing, meet, largeStands);
        int mostPairs = 0;
        for (const float way : ways) {
            SCOPED_TRACE(testing::Message() << "moved by " << way);
            std::vector<Contact> expected = bullets.Step(way);
            std::erase_if(expected, [&](const Contact& contact) {
                btSphereShape lower(0), higher(0);
                lower.setUserIndex(contact.lowerKind);
                higher.setUserIndex(contact.higherKind);
                return !meet(lower, higher);
            });
            const std::vector<Contact> found = ours.Step(way);
            ASSERT_EQ(found.size(), expected.size());
            for (std::size_t i = 0; i < found.size(); ++i) {
                EXPECT_EQ(found[i].Key(), expected[i].Key());
                EXPECT_NEAR(found[i].distance, expected[i].distance, 1e-5f);
            }
            EXPECT_TRUE(ours.PairsShareLines());
            if (inPool) {
                EXPECT_EQ(ours.AlgorithmsInPool(), *inPool);
                EXPECT_EQ(ours.ManifoldsInPool(), 0);
            }
            mostPairs = std::max(mostPairs, ours.Pairs());
        }
        if (side == 8) EXPECT_GT(mostPairs, 256);
        ours.RemoveAll();
        EXPECT_EQ(ours.AlgorithmsInPool(), 0);
        EXPECT_EQ(ours.Manifolds(), 0);
    }
}

}  // namespace
}  // namespace Engine
