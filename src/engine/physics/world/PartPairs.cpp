#include "engine/physics/world/PartPairs.h"

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <ranges>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <utility>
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

struct Block;

/// Bullet's own compound algorithm nests one compound inside the other, and looks at every child's bounds twice per
/// step. Crowds of bodies of two parts spent most of their contact time there.
class PartPairs final : public btActivatingCollisionAlgorithm {
public:
    PartPairs(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* first,
              const btCollisionObjectWrapper* second)
        : btActivatingCollisionAlgorithm(info, first, second) {}
    // Its algorithms and their manifolds may lie in its block.
    PartPairs(const PartPairs&) = delete;
    PartPairs& operator=(const PartPairs&) = delete;

    ~PartPairs() override { DropAll(); }

    void processCollision(const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second,
                          const btDispatcherInfo& info, btManifoldResult* result) override;

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }

    void getAllContactManifolds(btManifoldArray& manifolds) override {
        const Seat* const seats = Seats();
        for (int i = 0; i < m_Kept.count; ++i) {
            if (btCollisionAlgorithm* algorithm = AlgorithmOf(seats[i], i))
                algorithm->getAllContactManifolds(manifolds);
        }
    }

private:
    /// Where the algorithm of a meeting is.
    enum class Seat : std::uint8_t {
        /// There is none, as the parts' bounds do not overlap.
        kNone,
        /// Built in the meeting's room.
        kInRoom,
        /// Built in the meeting's room, with its only manifold, which it keeps while it lives, in the manifold's room.
        kHome,
        /// From the dispatcher's pool: too large for the room, which then holds the pointer to it, or a meeting of a
        /// pair of many.
        kAway,
    };

    /// Two parts of the pair that may meet, by their layers. Those stay while Bullet keeps the pair: a part that
    /// changes layer leaves Bullet and comes back.
    struct Meeting {
        std::uint16_t first = 0;
        std::uint16_t second = 0;
    };

    /// Two bodies meet by their capsules alone, and a body meets scenery by its capsule and its stand.
    static constexpr int kNear = 2;

    /// What a step reads of the pair, 16 bytes after Bullet's own 16, so that the pair fills the second half of a line
    /// of the caches (see Block).
    struct Kept {
        std::uint16_t rows = 0;
        std::uint16_t columns = 0;
        std::uint16_t count = 0;
        /// While count is at most kNear; in the order of the first object's parts, and then of the second's.
        std::array<Meeting, kNear> near;
        std::array<Seat, kNear> seats{};
    };
    static_assert(sizeof(btActivatingCollisionAlgorithm) == 16 && sizeof(Kept) == 16);

    /// The meetings of a pair of many, each with its algorithm from the dispatcher's pool.
    struct Far {
        std::vector<Meeting> meetings;
        std::vector<Seat> seats;
        std::vector<btCollisionAlgorithm*> algorithms;
    };

    bool IsNear() const { return m_Kept.count <= kNear; }
    Meeting* Meetings() { return IsNear() ? m_Kept.near.data() : m_Far->meetings.data(); }
    Seat* Seats() { return IsNear() ? m_Kept.seats.data() : m_Far->seats.data(); }
    Block& Home();
    /// The room for the algorithm of a near meeting, and for its manifold.
    std::byte* Room(int i);
    std::byte* ManifoldRoom(int i);
    btCollisionAlgorithm* InRoom(int i) { return std::launder(reinterpret_cast<btCollisionAlgorithm*>(Room(i))); }
    btCollisionAlgorithm*& Away(int i) {
        return IsNear() ? *std::launder(reinterpret_cast<btCollisionAlgorithm**>(Room(i))) : m_Far->algorithms[i];
    }

    btPersistentManifold* HomeManifold(int i) {
        return std::launder(reinterpret_cast<btPersistentManifold*>(ManifoldRoom(i)));
    }

    btCollisionAlgorithm* AlgorithmOf(Seat seat, int i) {
        if (seat == Seat::kInRoom || seat == Seat::kHome) return InRoom(i);
        return seat == Seat::kAway ? Away(i) : nullptr;
    }
    /// Notes whether a new algorithm in its room keeps its manifold in the manifold's room.
    void NoteHome(Seat& seat, int i);

    PartPairsMaker& Maker() const { return static_cast<PartPairsDispatcher*>(m_dispatcher)->Maker(); }
    btCollisionAlgorithm* Make(Seat& seat, int i, const PlacedPart& a, const PlacedPart& b);
    void Drop(Seat& seat, int i);
    void DropAll() {
        Seat* const seats = Seats();
        for (int i = 0; i < m_Kept.count; ++i) Drop(seats[i], i);
    }
    void Lay(const Side& a, const Side& b);

    Kept m_Kept;
    std::unique_ptr<Far> m_Far;
};

constexpr std::size_t kLine = 64;
/// Where Bullet's manifold keeps its objects, its count of contacts and its thresholds, which every step reads: after
/// its four contacts.
constexpr std::size_t kManifoldTail = 840;
constexpr bool kManifoldsFit = sizeof(btPersistentManifold) == 880 && alignof(btPersistentManifold) <= 8;

/// A pair with its rooms. A step reads the first 24 bytes of Bullet's algorithm for two convex shapes (its methods,
/// its solver) and the 32 from its 88th (its manifold and its rounds), not the lists of points in between; of the
/// manifold the first contacts, and the last 40 bytes. So the end of each manifold starts a line, whose rest holds
/// the start of its algorithm, and the end of the first algorithm starts another, whose rest holds the pair: one
/// meeting is read in two lines beside its contacts, two in four.
struct alignas(kLine) Block {
    std::array<std::byte, kLine - 8> lead;
    std::array<std::byte, sizeof(btPersistentManifold)> firstManifold;
    std::array<std::byte, PartPairsMaker::kRoom> firstAlgorithm;
    std::array<std::byte, sizeof(PartPairs)> pair;
    std::array<std::byte, (2 * kLine - 8 - (kLine / 2 + sizeof(PartPairs)) % kLine) % kLine> gap;
    std::array<std::byte, sizeof(btPersistentManifold)> secondManifold;
    std::array<std::byte, PartPairsMaker::kRoom> secondAlgorithm;
};
static_assert(std::is_standard_layout_v<Block> && offsetof(Block, pair) % alignof(PartPairs) == 0);
// Where Bullet's manifolds are of another size, their rooms are not used, and the lines fall elsewhere.
static_assert(!kManifoldsFit ||
              ((offsetof(Block, firstManifold) + kManifoldTail) % kLine == 0 &&
               (offsetof(Block, secondManifold) + kManifoldTail) % kLine == 0 &&
               offsetof(Block, firstAlgorithm) % kLine == 40 && offsetof(Block, secondAlgorithm) % kLine == 40 &&
               offsetof(Block, pair) % kLine == 32));

Block& PartPairs::Home() {
    return *std::launder(reinterpret_cast<Block*>(reinterpret_cast<std::byte*>(this) - offsetof(Block, pair)));
}

std::byte* PartPairs::Room(int i) {
    return i == 0 ? Home().firstAlgorithm.data() : Home().secondAlgorithm.data();
}

std::byte* PartPairs::ManifoldRoom(int i) {
    return i == 0 ? Home().firstManifold.data() : Home().secondManifold.data();
}

void PartPairs::Lay(const Side& a, const Side& b) {
    // A part's number must fit a meeting.
    constexpr int kMostParts = std::numeric_limits<std::uint16_t>::max();
    if (a.Count() > kMostParts || b.Count() > kMostParts) throw std::length_error("a body has too many parts");

    DropAll();
    const PartFilter meet = Maker().Meet();
    std::vector<Meeting> meetings;
    for (int i = 0; i < a.Count(); ++i) {
        for (int j = 0; j < b.Count(); ++j) {
            if (meet(*a.Shape(i), *b.Shape(j))) {
                meetings.push_back({static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(j)});
            }
        }
    }
    if (meetings.size() > kMostParts) throw std::length_error("two bodies have too many parts that meet");
    m_Kept.rows = static_cast<std::uint16_t>(a.Count());
    m_Kept.columns = static_cast<std::uint16_t>(b.Count());
    m_Kept.count = static_cast<std::uint16_t>(meetings.size());
    m_Far.reset();
    if (!IsNear()) {
        m_Far = std::make_unique<Far>(
            Far{meetings, std::vector<Seat>(meetings.size()), std::vector<btCollisionAlgorithm*>(meetings.size())});
    }
    std::ranges::copy(meetings, Meetings());
}

btCollisionAlgorithm* PartPairs::Make(Seat& seat, int i, const PlacedPart& a, const PlacedPart& b) {
    // The manifold stays offered until the algorithm's first step, in which it makes it.
    if (IsNear()) Maker().Offer(Room(i), ManifoldRoom(i));
    btCollisionAlgorithm* algorithm =
        m_dispatcher->findAlgorithm(&a.wrapper, &b.wrapper, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    if (IsNear() && dynamic_cast<void*>(algorithm) == Room(i)) {
        seat = Seat::kInRoom;
    } else {
        if (IsNear()) new (Room(i)) btCollisionAlgorithm*(nullptr);
        Away(i) = algorithm;
        seat = Seat::kAway;
    }
    return algorithm;
}

void PartPairs::Drop(Seat& seat, int i) {
    switch (std::exchange(seat, Seat::kNone)) {
        case Seat::kNone: break;
        case Seat::kInRoom:
        case Seat::kHome: InRoom(i)->~btCollisionAlgorithm(); break;
        case Seat::kAway: {
            btCollisionAlgorithm* algorithm = std::exchange(Away(i), nullptr);
            algorithm->~btCollisionAlgorithm();
            m_dispatcher->freeCollisionAlgorithm(algorithm);
            break;
        }
    }
}

void PartPairs::NoteHome(Seat& seat, int i) {
    if (seat != Seat::kInRoom) return;
    btManifoldArray& manifolds = Maker().Manifolds();
    manifolds.resize(0);
    InRoom(i)->getAllContactManifolds(manifolds);
    if (manifolds.size() == 1 && manifolds[0] == HomeManifold(i)) seat = Seat::kHome;
}

void PartPairs::processCollision(const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second,
                                 const btDispatcherInfo& info, btManifoldResult* result) {
    const Side a(*first), b(*second);
    if (m_Kept.rows != a.Count() || m_Kept.columns != b.Count()) Lay(a, b);
    const Meeting* const meetings = Meetings();
    Seat* const seats = Seats();
    const int count = m_Kept.count;

    // The contacts of the step before are first brought up to date, so that those which have come apart make room.
    btManifoldArray& manifolds = Maker().Manifolds();
    for (int i = 0; i < count; ++i) {
        if (seats[i] == Seat::kHome) {
            // Read where it lies, without asking the algorithm.
            btPersistentManifold* manifold = HomeManifold(i);
            if (manifold->getNumContacts() == 0) continue;
            result->setPersistentManifold(manifold);
            result->refreshContactPoints();
            continue;
        }
        btCollisionAlgorithm* algorithm = AlgorithmOf(seats[i], i);
        if (!algorithm) continue;
        manifolds.resize(0);
        algorithm->getAllContactManifolds(manifolds);
        for (int m = 0; m < manifolds.size(); ++m) {
            if (manifolds[m]->getNumContacts() == 0) continue;
            result->setPersistentManifold(manifolds[m]);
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
    for (int i = 0; i < count; ++i) {
        const Meeting meeting = meetings[i];
        if (std::exchange(placed, meeting.first) != meeting.first) {
            partOfA.emplace(a, meeting.first);
            boundsOfA = partOfA->Bounds(reach);
        }
        const PlacedPart partOfB(b, meeting.second);
        if (!boundsOfA.Overlaps(partOfB.Bounds(reach))) {
            Drop(seats[i], i);
            continue;
        }
        btCollisionAlgorithm* algorithm = AlgorithmOf(seats[i], i);
        const bool made = !algorithm;
        if (made) algorithm = Make(seats[i], i, *partOfA, partOfB);
        result->setBody0Wrap(&partOfA->wrapper);
        result->setBody1Wrap(&partOfB.wrapper);
        result->setShapeIdentifiersA(partOfA->wrapper.m_partId, partOfA->wrapper.m_index);
        result->setShapeIdentifiersB(partOfB.wrapper.m_partId, partOfB.wrapper.m_index);
        algorithm->processCollision(&partOfA->wrapper, &partOfB.wrapper, info, result);
        if (made) {
            Maker().Offer(nullptr, nullptr);
            NoteHome(seats[i], i);
        }
    }
    result->setBody0Wrap(keptFirst);
    result->setBody1Wrap(keptSecond);
}

}  // namespace

struct PartPairsMaker::Chunk {
    /// Enough for the pairs of a crowd of a few dozen bodies.
    static constexpr std::size_t kBlocks = 256;

    bool Holds(const void* memory) const {
        // Blocks of Bullet's own lie elsewhere, and only the library's comparisons order unrelated addresses.
        const auto* byte = static_cast<const std::byte*>(memory);
        const auto* begin = reinterpret_cast<const std::byte*>(blocks.data());
        return std::greater_equal<>()(byte, begin) && std::less<>()(byte, begin + sizeof(blocks));
    }

    std::array<Block, kBlocks> blocks;
};

PartPairsMaker::PartPairsMaker(PartFilter meet) : m_Meet(meet) {}

PartPairsMaker::~PartPairsMaker() = default;

void PartPairsMaker::Serve(PartPairsDispatcher& dispatcher) {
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
        for (Block& block : std::views::reverse(m_Chunks.back()->blocks)) m_Free.push_back(block.pair.data());
    }
    void* memory = m_Free.back();
    m_Free.pop_back();
    return new (memory) PartPairs(info, first, second);
}

void* PartPairsMaker::TakeRoom(int size) {
    // The rooms are aligned as Bullet's algorithms need, unless its vectors are aligned for vector instructions.
    constexpr bool kRoomsFit = alignof(btTransform) <= 8;
    void* room = std::exchange(m_Offered, nullptr);
    return kRoomsFit && size <= kRoom ? room : nullptr;
}

void* PartPairsMaker::TakeManifoldRoom() {
    void* room = std::exchange(m_OfferedManifold, nullptr);
    return kManifoldsFit ? room : nullptr;
}

bool PartPairsMaker::Holds(const void* memory) const {
    return std::ranges::any_of(m_Chunks, [&](const auto& chunk) { return chunk->Holds(memory); });
}

bool PartPairsMaker::Release(void* block) {
    if (!Holds(block)) return false;
    m_Free.push_back(block);
    return true;
}

btPersistentManifold* PartPairsDispatcher::getNewManifold(const btCollisionObject* first,
                                                          const btCollisionObject* second) {
    void* room = m_Maker.TakeManifoldRoom();
    if (!room) return btCollisionDispatcher::getNewManifold(first, second);
    // As Bullet's own makes it.
    const btScalar breaking =
        (m_dispatcherFlags & CD_USE_RELATIVE_CONTACT_BREAKING_THRESHOLD) != 0
            ? btMin(first->getCollisionShape()->getContactBreakingThreshold(gContactBreakingThreshold),
                    second->getCollisionShape()->getContactBreakingThreshold(gContactBreakingThreshold))
            : gContactBreakingThreshold;
    const btScalar processing = btMin(first->getContactProcessingThreshold(), second->getContactProcessingThreshold());
    auto* manifold = new (room) btPersistentManifold(first, second, 0, breaking, processing);
    manifold->m_index1a = m_manifoldsPtr.size();
    m_manifoldsPtr.push_back(manifold);
    return manifold;
}

void PartPairsDispatcher::releaseManifold(btPersistentManifold* manifold) {
    if (!m_Maker.Holds(manifold)) return btCollisionDispatcher::releaseManifold(manifold);
    // As Bullet's own gives it up, but for its memory.
    clearManifold(manifold);
    const int index = manifold->m_index1a;
    m_manifoldsPtr.swap(index, m_manifoldsPtr.size() - 1);
    m_manifoldsPtr[index]->m_index1a = index;
    m_manifoldsPtr.pop_back();
    manifold->~btPersistentManifold();
}

}  // namespace Engine
