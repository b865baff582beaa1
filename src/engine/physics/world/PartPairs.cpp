#include "engine/physics/world/PartPairs.h"

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <ranges>
#include <span>
#include <stdexcept>
#include <vector>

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
    // Its meetings may lie inside it.
    PartPairs(const PartPairs&) = delete;
    PartPairs& operator=(const PartPairs&) = delete;

    ~PartPairs() override {
        for (Meeting& meeting : Meetings()) Drop(meeting.algorithm);
    }

    void processCollision(const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second,
                          const btDispatcherInfo& info, btManifoldResult* result) override;

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }

    void getAllContactManifolds(btManifoldArray& manifolds) override {
        for (const Meeting& meeting : Meetings()) {
            if (meeting.algorithm) meeting.algorithm->getAllContactManifolds(manifolds);
        }
    }

private:
    void Drop(btCollisionAlgorithm*& algorithm) {
        if (!algorithm) return;
        algorithm->~btCollisionAlgorithm();
        m_dispatcher->freeCollisionAlgorithm(algorithm);
        algorithm = nullptr;
    }

    /// Two parts of the pair that may meet, by their layers. Those stay while Bullet keeps the pair: a part that
    /// changes layer leaves Bullet and comes back.
    struct Meeting {
        /// While their bounds overlap.
        btCollisionAlgorithm* algorithm = nullptr;
        std::uint16_t first = 0;
        std::uint16_t second = 0;
    };

    std::span<Meeting> Meetings() { return {m_Count > kMeetingsInside ? m_Outside.get() : m_Inside.data(), m_Count}; }
    void Lay(const Side& a, const Side& b);

    // What each step reads follows Bullet's own members, within the first line of the caches that the block starts.

    /// Room to list manifolds in, shared by all.
    btManifoldArray& m_Manifolds;
    std::uint16_t m_Rows = 0;
    std::uint16_t m_Columns = 0;
    std::uint16_t m_Count = 0;
    /// Two bodies meet by their capsules alone, and a body meets scenery by its capsule and its stand.
    static constexpr std::size_t kMeetingsInside = 2;
    /// In the order of the first object's parts, and then of the second's.
    std::array<Meeting, kMeetingsInside> m_Inside;
    std::unique_ptr<Meeting[]> m_Outside;
    PartFilter m_Meet;
};

void PartPairs::Lay(const Side& a, const Side& b) {
    // A part's number must fit a meeting.
    constexpr int kMostParts = std::numeric_limits<std::uint16_t>::max();
    if (a.Count() > kMostParts || b.Count() > kMostParts) throw std::length_error("a body has too many parts");

    for (Meeting& meeting : Meetings()) Drop(meeting.algorithm);
    std::vector<Meeting> meetings;
    for (int i = 0; i < a.Count(); ++i) {
        for (int j = 0; j < b.Count(); ++j) {
            if (m_Meet(*a.Shape(i), *b.Shape(j))) {
                meetings.push_back({nullptr, static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(j)});
            }
        }
    }
    if (meetings.size() > kMostParts) throw std::length_error("two bodies have too many parts that meet");
    m_Rows = static_cast<std::uint16_t>(a.Count());
    m_Columns = static_cast<std::uint16_t>(b.Count());
    m_Count = static_cast<std::uint16_t>(meetings.size());
    m_Outside = m_Count > kMeetingsInside ? std::make_unique<Meeting[]>(m_Count) : nullptr;
    std::ranges::copy(meetings, Meetings().begin());
}

void PartPairs::processCollision(const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second,
                                 const btDispatcherInfo& info, btManifoldResult* result) {
    const Side a(*first), b(*second);
    if (m_Rows != a.Count() || m_Columns != b.Count()) Lay(a, b);
    const std::span<Meeting> meetings = Meetings();

    // The contacts of the step before are first brought up to date, so that those which have come apart make room.
    for (const Meeting& meeting : meetings) {
        if (!meeting.algorithm) continue;
        m_Manifolds.resize(0);
        meeting.algorithm->getAllContactManifolds(m_Manifolds);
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
    // A part of the first object is placed once for all the parts of the second that it may meet; a part that meets
    // nothing of the other object, as a stand meets no other body, is not even placed.
    std::optional<PlacedPart> partOfA;
    int placed = -1;
    Box boundsOfA;
    for (Meeting& meeting : meetings) {
        if (std::exchange(placed, meeting.first) != meeting.first) {
            partOfA.emplace(a, meeting.first);
            boundsOfA = partOfA->Bounds(reach);
        }
        btCollisionAlgorithm*& algorithm = meeting.algorithm;
        const PlacedPart partOfB(b, meeting.second);
        if (!boundsOfA.Overlaps(partOfB.Bounds(reach))) {
            Drop(algorithm);
            continue;
        }
        if (!algorithm) {
            algorithm =
                m_dispatcher->findAlgorithm(&partOfA->wrapper, &partOfB.wrapper, nullptr, BT_CONTACT_POINT_ALGORITHMS);
        }
        result->setBody0Wrap(&partOfA->wrapper);
        result->setBody1Wrap(&partOfB.wrapper);
        result->setShapeIdentifiersA(partOfA->wrapper.m_partId, partOfA->wrapper.m_index);
        result->setShapeIdentifiersB(partOfB.wrapper.m_partId, partOfB.wrapper.m_index);
        algorithm->processCollision(&partOfA->wrapper, &partOfB.wrapper, info, result);
    }
    result->setBody0Wrap(keptFirst);
    result->setBody1Wrap(keptSecond);
}

/// Each block is whole lines of the caches.
constexpr std::size_t kLine = 64;
constexpr std::size_t kBlock = (sizeof(PartPairs) + kLine - 1) / kLine * kLine;

}  // namespace

struct PartPairsMaker::Chunk {
    /// Enough for the pairs of a crowd of a few dozen bodies.
    static constexpr std::size_t kBlocks = 256;

    bool Holds(const void* block) const {
        // Blocks of Bullet's own lie elsewhere, and only the library's comparisons order unrelated addresses.
        const auto* byte = static_cast<const std::byte*>(block);
        return std::greater_equal<>()(byte, blocks.front().data()) && std::less_equal<>()(byte, blocks.back().data());
    }

    alignas(kLine) std::array<std::array<std::byte, kBlock>, kBlocks> blocks;
};

PartPairsMaker::PartPairsMaker(PartFilter meet) : m_Meet(meet) {}

PartPairsMaker::~PartPairsMaker() = default;

void PartPairsMaker::Serve(btCollisionDispatcher& dispatcher) {
    for (int type = 0; type < MAX_BROADPHASE_COLLISION_TYPES; ++type) {
        dispatcher.registerCollisionCreateFunc(COMPOUND_SHAPE_PROXYTYPE, type, this);
        dispatcher.registerCollisionCreateFunc(type, COMPOUND_SHAPE_PROXYTYPE, this);
    }
}

btCollisionAlgorithm* PartPairsMaker::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                               const btCollisionObjectWrapper* first,
                                                               const btCollisionObjectWrapper* second) {
    if (m_Free.empty()) {
        m_Chunks.push_back(std::make_unique<Chunk>());
        // The first block is handed out first.
        for (auto& block : std::views::reverse(m_Chunks.back()->blocks)) m_Free.push_back(block.data());
    }
    void* memory = m_Free.back();
    m_Free.pop_back();
    return new (memory) PartPairs(info, first, second, m_Meet, m_Manifolds);
}

bool PartPairsMaker::Release(void* block) {
    if (std::ranges::none_of(m_Chunks, [&](const auto& chunk) { return chunk->Holds(block); })) return false;
    m_Free.push_back(block);
    return true;
}

}  // namespace Engine
