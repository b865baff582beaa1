#pragma once

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

#include <memory>
#include <vector>

namespace Engine {

class PartPairsDispatcher;

/// Whether two parts, each a child of a body's shape or an object's whole shape, may touch at all.
using PartFilter = bool (*)(const btCollisionShape& a, const btCollisionShape& b);

/// Makes the collision algorithm for each pair of objects of which at least one is a body of several parts. That
/// algorithm pairs the parts directly, whose shapes then meet as they would alone.
class PartPairsMaker final : public btCollisionAlgorithmCreateFunc {
public:
    explicit PartPairsMaker(PartFilter meet);
    ~PartPairsMaker() override;
    PartPairsMaker(const PartPairsMaker&) = delete;
    PartPairsMaker& operator=(const PartPairsMaker&) = delete;

    /// Takes over every pair with a compound shape in it.
    void Serve(PartPairsDispatcher& dispatcher);

    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* first,
                                                   const btCollisionObjectWrapper* second) override;

    /// Takes back the block of one of its algorithms once Bullet has destroyed it; false if the block is not one.
    bool Release(void* block);

    /// The most bytes that Bullet's algorithm for two parts may take to be built in its pair's own block. Those for
    /// two convex shapes and for a convex and a concave one take 120.
    static constexpr int kRoom = 120;

    /// Has the next algorithm that the dispatcher makes built at `room`, if it takes at most kRoom bytes, and the next
    /// manifold at `manifoldRoom`; nothing else takes up either.
    void Offer(void* room, void* manifoldRoom) {
        m_Offered = room;
        m_OfferedManifold = manifoldRoom;
    }
    /// The room offered, taken up by an algorithm of `size` bytes; null if there is none or it is too small.
    void* TakeRoom(int size);
    /// The room offered for a manifold, taken up; null if there is none.
    void* TakeManifoldRoom();
    /// Whether the memory lies in one of its blocks.
    bool Holds(const void* memory) const;

    PartFilter Meet() const { return m_Meet; }
    /// Room to list manifolds in, shared by all.
    btManifoldArray& Manifolds() { return m_Manifolds; }

private:
    struct Chunk;

    PartFilter m_Meet;
    btManifoldArray m_Manifolds;
    void* m_Offered = nullptr;
    void* m_OfferedManifold = nullptr;

    /// The algorithms' blocks, laid out by the lines of the caches. The dispatcher's pools pack their blocks with no
    /// regard to lines, so that what a step read of a pair, its algorithms and their manifolds lay over more of them.
    std::vector<std::unique_ptr<Chunk>> m_Chunks;
    std::vector<void*> m_Free;
};

/// Bullet's dispatcher, but that it gives the blocks of the pairs of parts back to their maker, and builds an algorithm
/// for two parts and its manifold where their pair offers room for them.
class PartPairsDispatcher final : public btCollisionDispatcher {
public:
    PartPairsDispatcher(btCollisionConfiguration& configuration, PartPairsMaker& maker)
        : btCollisionDispatcher(&configuration), m_Maker(maker) {}

    void* allocateCollisionAlgorithm(int size) override {
        if (void* room = m_Maker.TakeRoom(size)) return room;
        return btCollisionDispatcher::allocateCollisionAlgorithm(size);
    }

    void freeCollisionAlgorithm(void* block) override {
        if (!m_Maker.Release(block)) btCollisionDispatcher::freeCollisionAlgorithm(block);
    }

    btPersistentManifold* getNewManifold(const btCollisionObject* first, const btCollisionObject* second) override;
    void releaseManifold(btPersistentManifold* manifold) override;

    PartPairsMaker& Maker() const { return m_Maker; }

private:
    PartPairsMaker& m_Maker;
};

}  // namespace Engine
