/*
 * Holds world-space triangles in a Bullet mesh and answers closest-point, overlap and ray queries
 * on them. The first two share NearestToCore, which visits the triangles near a region and keeps
 * the smallest gap to a solid's core; the ray goes through Bullet's own ray test.
 */
#include "engine/physics/geometry/TriangleSurface.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/geometry/BulletShapes.h"

namespace Engine {
namespace {

/// Finds the point of the triangles shown to it that is nearest to the core of a solid.
struct NearestToCore final : btTriangleCallback {
    NearestToCore(const Solid& solid, const btBvhTriangleMeshShape& mesh, const Solid& region)
        : shape(solid), pose(PoseOf(solid)) {
        // The visit runs inside the constructor, so the finished object already holds the answer.
        // By then every member is initialised, which the callback depends on.
        mesh.processAllTriangles(this, ToBullet(region.center - region.Reach()),
                                 ToBullet(region.center + region.Reach()));
    }

    void processTriangle(btVector3* corners, int, int) override {
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        btGjkEpaSolver2::sResults gap;
        // This routine leaves margins out, so the gap is measured to the core and the radius is
        // left for the caller to compare.
        bool apart = btGjkEpaSolver2::Distance(&triangle, btTransform::getIdentity(), &shape, pose, {1, 0, 0}, gap);
        if (apart && gap.distance >= distance) return;
        // A core that cuts a triangle has gap 0 and yields the solid's own centre as the point.
        // After that, no separate triangle can replace it.
        distance = apart ? gap.distance : 0;
        point = FromBullet(apart ? gap.witnesses[0] : pose.getOrigin());
    }

    SolidShape shape;
    btTransform pose;
    float distance = std::numeric_limits<float>::max();
    Vec3 point;
};

}  // namespace

TriangleSurface::TriangleSurface(const std::vector<Vec3>& corners) : m_Triangles(std::make_unique<btTriangleMesh>()) {
    // One or two corners left over at the end are dropped: seven corners make two triangles.
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        m_Triangles->addTriangle(ToBullet(corners[i]), ToBullet(corners[i + 1]), ToBullet(corners[i + 2]));
    }
    // The shape refers to the triangle data without owning it, so m_Triangles must outlive
    // m_Shape. Members are destroyed in reverse order of declaration, which ensures that.
    m_Shape = std::make_unique<btBvhTriangleMeshShape>(m_Triangles.get(), true);
}

// Defaulted here because the header only declares the Bullet types, and unique_ptr needs them
// complete to delete them.
TriangleSurface::~TriangleSurface() = default;

Solid TriangleSurface::BoundingBox() const {
    Vec3 low = FromBullet(m_Shape->getLocalAabbMin());
    Vec3 high = FromBullet(m_Shape->getLocalAabbMax());
    return Solid::Box((low + high) / 2.0f, (high - low) / 2.0f, Quat());
}

btCollisionShape& TriangleSurface::Shape() const {
    return *m_Shape;
}

Vec3 TriangleSurface::ClosestPoint(Vec3 point) const {
    // The nearest triangle may be anywhere, so the region is the whole surface. A point is a ball
    // of radius 0.
    return NearestToCore(Solid::Sphere(point, 0), *m_Shape, BoundingBox()).point;
}

bool TriangleSurface::Overlaps(const Solid& solid) const {
    // Only triangles around the solid matter here. If none is visited, the distance stays at the
    // largest float and the answer is no.
    return NearestToCore(solid, *m_Shape, solid).distance <= solid.radius;
}

std::optional<SurfaceHit> TriangleSurface::Raycast(Vec3 origin, Vec3 direction, float maxDistance) const {
    btTransform from(btQuaternion::getIdentity(), ToBullet(origin));
    btTransform to(btQuaternion::getIdentity(), ToBullet(origin + direction * maxDistance));
    btCollisionObject object;
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, &object, m_Shape.get(), btTransform::getIdentity(), result);
    if (!result.hasHit()) return {};
    // The triangles are hit from either side, and Bullet turns the normal towards the side from
    // which the ray came.
    return SurfaceHit{result.m_closestHitFraction * maxDistance, FromBullet(result.m_hitPointWorld),
                      FromBullet(result.m_hitNormalWorld)};
}

}  // namespace Engine
