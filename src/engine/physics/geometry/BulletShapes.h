#pragma once

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>

#include "engine/physics/geometry/Solid.h"

namespace Engine {

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline btTransform PoseOf(const Solid& solid) {
    const Quat& turn = solid.rotation;
    return btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(solid.center));
}

/// A solid as Bullet's distance and sweep routines see it: the core, with the radius as its margin.
class SolidShape final : public btConvexInternalShape {
public:
    explicit SolidShape(const Solid& solid);

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override;
    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* vertices,
                                                           int count) const override;
    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "Solid"; }
};

/// Bullet's own shape for a solid, grown by `skin` on every side.
std::unique_ptr<btCollisionShape> MakeBulletShape(const Solid& solid, float skin);

/// Where `moving` first meets a shape on its way along a direction of length 1.
std::optional<SurfaceHit> Sweep(const Solid& moving, Vec3 direction, float maxDistance, const btCollisionShape& shape,
                                const btTransform& pose);

}  // namespace Engine
