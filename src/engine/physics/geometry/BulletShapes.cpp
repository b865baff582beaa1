/*
 * Translates a Solid into shapes that Bullet can work with, and sweeps one solid against a Bullet
 * shape. SolidShape keeps the core and the radius apart, which the distance and sweep routines
 * need, while MakeBulletShape picks one of Bullet's own sphere, capsule or box shapes.
 */
#include "engine/physics/geometry/BulletShapes.h"

#include <btBulletCollisionCommon.h>

namespace Engine {

SolidShape::SolidShape(const Solid& solid) {
    m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
    m_implicitShapeDimensions = ToBullet(solid.core);
    m_collisionMargin = solid.radius;
}

btVector3 SolidShape::localGetSupportingVertexWithoutMargin(const btVector3& direction) const {
    // The farthest point of a box in a direction is the corner whose signs match it: half extents
    // (1, 2, 3) and direction (-1, 0.5, 4) give (-1, 2, 3). Zero half extents collapse this to a
    // segment or a point.
    auto side = [&](int axis) { return std::copysign(m_implicitShapeDimensions[axis], direction[axis]); };
    return {side(0), side(1), side(2)};
}

void SolidShape::batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* vertices,
                                                                   int count) const {
    for (int i = 0; i < count; ++i) vertices[i] = localGetSupportingVertexWithoutMargin(directions[i]);
}

std::unique_ptr<btCollisionShape> MakeBulletShape(const Solid& solid, float skin) {
    if (solid.IsSphere()) return std::make_unique<btSphereShape>(solid.radius + skin);
    // Bullet's capsule height runs between the centres of its caps, so it is twice the core's half
    // length, and the skin goes into the radius alone.
    if (solid.radius > 0) return std::make_unique<btCapsuleShape>(solid.radius + skin, 2 * solid.core.y);

    // The margin rounds a box's edges, and so cuts a groove between neighbouring tiles: keep it fine.
    auto box = std::make_unique<btBoxShape>(ToBullet(solid.core + skin));
    // Bullet takes the margin out of the box's half extents, so a finer one leaves the outer size
    // as it is.
    box->setMargin(std::min(box->getMargin(), 0.005f));
    return box;
}

std::optional<SurfaceHit> Sweep(const Solid& moving, Vec3 direction, float maxDistance, const btCollisionShape& shape,
                                const btTransform& pose) {
    btTransform from = PoseOf(moving);
    // Both poses share one basis, so the solid slides without turning.
    btTransform to(from.getBasis(), from.getOrigin() + ToBullet(direction * maxDistance));
    SolidShape movingShape(moving);
    btCollisionObject object;
    btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::objectQuerySingle(&movingShape, from, to, &object, &shape, pose, result, 0);
    if (!result.hasHit()) return {};
    // Bullet reports a fraction of the way: 0.25 of a sweep of 8 is a distance of 2.
    return SurfaceHit{result.m_closestHitFraction * maxDistance, FromBullet(result.m_hitPointWorld),
                      FromBullet(result.m_hitNormalWorld)};
}

}  // namespace Engine
