#include "engine/physics/world/PartPairs.h"

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <array>
#include <memory>
#include <span>

namespace Engine {

namespace {

/// One object of a pair: a compound of parts, or a single part.
struct Side {
    explicit Side(const btCollisionObjectWrapper& object)
        : object(object),
          compound(object.getCollisionShape()->isCompound()
                       ? static_cast<const btCompoundShape*>(object.getCollisionShape())
                       : nullptr) {}

    int Count() const { return compound ? compound->getNumChildShapes() : 1; }
    const btCollisionShape* Shape(int index) const {
        return compound ? compound->getChildShape(index) : object.getCollisionShape();
    }

    const btCollisionObjectWrapper& object;
    const btCompoundShape* compound;
};

struct Box {
    btVector3 lowest, highest;

    bool Overlaps(const Box& other) const { return TestAabbAgainstAabb2(lowest, highest, other.lowest, other.highest); }
};

/// A part where it stands this step, as Bullet's algorithms for single shapes take it.
struct PlacedPart {
    PlacedPart(const Side& side, int index)
        : shape(side.Shape(index)),
          pose(side.compound ? side.object.getWorldTransform() * side.compound->getChildTransform(index)
                             : side.object.getWorldTransform()),
          wrapper(&side.object, shape, side.object.getCollisionObject(), pose,
                  side.compound ? -1 : side.object.m_partId, side.compound ? index : side.object.m_index) {}

    /// Its bounding box, grown by `reach` on every side.
    Box Bounds(btScalar reach) const {
        Box box;
        shape->getAabb(pose, box.lowest, box.highest);
        box.lowest -= btVector3(reach, reach, reach);
        box.highest += btVector3(reach, reach, reach);
        return box;
    }

    const btCollisionShape* shape;
    btTransform pose;
    // It keeps a reference to `pose`.
    btCollisionObjectWrapper wrapper;
};

/// Bullet's own compound algorithm nests one compound inside the other, and looks at every child's bounds twice per
/// step. Crowds of bodies of two parts spent most of their contact time there.
class PartPairs final : public btActivatingCollisionAlgorithm {
public:
    PartPairs(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* first,
              const btCollisionObjectWrapper* second, PartFilter meet, btManifoldArray& manifolds)
        : btActivatingCollisionAlgorithm(info, first, second), m_Manifolds(manifolds), m_Meet(meet) {}
    // Its slots may lie inside it.
    PartPairs(const PartPairs&) = delete;
    PartPairs& operator=(const PartPairs&) = delete;

    ~PartPairs() override {
        for (Slot& slot : m_Slots) Drop(slot.algorithm);
    }

    void processCollision(const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second,
                          const btDispatcherInfo& info, btManifoldResult* result) override;

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }

    void getAllContactManifolds(btManifoldArray& manifolds) override {
        for (const Slot& slot : m_Slots) {
            if (slot.algorithm) slot.algorithm->getAllContactManifolds(manifolds);
        }
    }

private:
    void Drop(btCollisionAlgorithm*& algorithm) {
        if (!algorithm) return;
        algorithm->~btCollisionAlgorithm();
        m_dispatcher->freeCollisionAlgorithm(algorithm);
        algorithm = nullptr;
    }

    /// Two parts of the pair.
    struct Slot {
        /// Their layers stay while Bullet keeps the pair: a part that changes layer leaves Bullet and comes back.
        bool meet = false;
        /// While their bounds overlap.
        btCollisionAlgorithm* algorithm = nullptr;
    };

    void Lay(const Side& a, const Side& b);

    // What each step reads comes first, so that it spans as few lines of the caches as it can.

    /// Row by row, a row for each part of the first object; in `m_Inside` or `m_Outside`.
    std::span<Slot> m_Slots;
    int m_Columns = 0;
    /// Room to list manifolds in, shared by all.
    btManifoldArray& m_Manifolds;

    /// Most pairs are of bodies of at most two parts each: their slots lie in the algorithm itself, and reading them
    /// costs no other block of memory.
    static constexpr std::size_t kSlotsInside = 4;
    std::array<Slot, kSlotsInside> m_Inside;
    std::unique_ptr<Slot[]> m_Outside;
    PartFilter m_Meet;
};

void PartPairs::Lay(const Side& a, const Side& b) {
    for (Slot& slot : m_Slots) Drop(slot.algorithm);
    const auto count = static_cast<std::size_t>(a.Count()) * static_cast<std::size_t>(b.Count());
    m_Outside = count > kSlotsInside ? std::make_unique<Slot[]>(count) : nullptr;
    m_Slots = m_Outside ? std::span(m_Outside.get(), count) : std::span(m_Inside).first(count);
    m_Columns = b.Count();
    auto slot = m_Slots.begin();
    for (int i = 0; i < a.Count(); ++i) {
        for (int j = 0; j < b.Count(); ++j) *slot++ = {m_Meet(*a.Shape(i), *b.Shape(j))};
    }
}

void PartPairs::processCollision(const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second,
                                 const btDispatcherInfo& info, btManifoldResult* result) {
    const Side a(*first), b(*second);
    const auto pairs = static_cast<std::size_t>(a.Count()) * static_cast<std::size_t>(b.Count());
    if (m_Columns != b.Count() || m_Slots.size() != pairs) Lay(a, b);

    // The contacts of the step before are first brought up to date, so that those which have come apart make room.
    for (const Slot& slot : m_Slots) {
        if (!slot.algorithm) continue;
        m_Manifolds.resize(0);
        slot.algorithm->getAllContactManifolds(m_Manifolds);
        for (int m = 0; m < m_Manifolds.size(); ++m) {
            if (m_Manifolds[m]->getNumContacts() == 0) continue;
            result->setPersistentManifold(m_Manifolds[m]);
            result->refreshContactPoints();
        }
    }
    result->setPersistentManifold(nullptr);

    const btScalar reach = result->m_closestPointDistanceThreshold;
    const btCollisionObjectWrapper* const keptFirst = result->getBody0Wrap();
    const btCollisionObjectWrapper* const keptSecond = result->getBody1Wrap();
    const auto rowLength = static_cast<std::ptrdiff_t>(b.Count());
    auto row = m_Slots.begin();
    for (int i = 0; i < a.Count(); ++i, row += rowLength) {
        // A part that meets nothing of the other object, as a stand meets no other body, is not even placed.
        if (std::none_of(row, row + rowLength, [](const Slot& slot) { return slot.meet; })) continue;
        const PlacedPart partOfA(a, i);
        const Box boundsOfA = partOfA.Bounds(reach);
        for (int j = 0; j < b.Count(); ++j) {
            Slot& slot = row[j];
            if (!slot.meet) continue;
            btCollisionAlgorithm*& algorithm = slot.algorithm;
            const PlacedPart partOfB(b, j);
            if (!boundsOfA.Overlaps(partOfB.Bounds(reach))) {
                Drop(algorithm);
                continue;
            }
            if (!algorithm) {
                algorithm = m_dispatcher->findAlgorithm(&partOfA.wrapper, &partOfB.wrapper, nullptr,
                                                        BT_CONTACT_POINT_ALGORITHMS);
            }
            result->setBody0Wrap(&partOfA.wrapper);
            result->setBody1Wrap(&partOfB.wrapper);
            result->setShapeIdentifiersA(partOfA.wrapper.m_partId, partOfA.wrapper.m_index);
            result->setShapeIdentifiersB(partOfB.wrapper.m_partId, partOfB.wrapper.m_index);
            algorithm->processCollision(&partOfA.wrapper, &partOfB.wrapper, info, result);
        }
    }
    result->setBody0Wrap(keptFirst);
    result->setBody1Wrap(keptSecond);
}

// The dispatcher's pool hands out blocks the size of the largest of Bullet's own algorithms.
static_assert(sizeof(PartPairs) <= sizeof(btCompoundCollisionAlgorithm));

}  // namespace

void PartPairsMaker::Serve(btCollisionDispatcher& dispatcher) {
    for (int type = 0; type < MAX_BROADPHASE_COLLISION_TYPES; ++type) {
        dispatcher.registerCollisionCreateFunc(COMPOUND_SHAPE_PROXYTYPE, type, this);
        dispatcher.registerCollisionCreateFunc(type, COMPOUND_SHAPE_PROXYTYPE, this);
    }
}

btCollisionAlgorithm* PartPairsMaker::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                               const btCollisionObjectWrapper* first,
                                                               const btCollisionObjectWrapper* second) {
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(PartPairs));
    return new (memory) PartPairs(info, first, second, m_Meet, m_Manifolds);
}

}  // namespace Engine
