#pragma once

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

namespace Engine {

/// Whether two parts, each a child of a body's shape or an object's whole shape, may touch at all.
using PartFilter = bool (*)(const btCollisionShape& a, const btCollisionShape& b);

/// Makes the collision algorithm for each pair of objects of which at least one is a body of several parts. That
/// algorithm pairs the parts directly, whose shapes then meet as they would alone.
class PartPairsMaker final : public btCollisionAlgorithmCreateFunc {
public:
    explicit PartPairsMaker(PartFilter meet) : m_Meet(meet) {}

    /// Takes over every pair with a compound shape in it.
    void Serve(btCollisionDispatcher& dispatcher);

    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* first,
                                                   const btCollisionObjectWrapper* second) override;

private:
    PartFilter m_Meet;
    btManifoldArray m_Manifolds;
};

}  // namespace Engine
