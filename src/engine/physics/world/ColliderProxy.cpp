#include "engine/physics/world/ColliderProxy.h"

#include "engine/physics/geometry/BulletShapes.h"

namespace Engine {

Vec3 ColliderProxy::ClosestPoint(const Vec3& point) const {
    return surface ? surface->ClosestPoint(point) : solid.ClosestPoint(point);
}

bool ColliderProxy::Overlaps(const Solid& other) const {
    return surface ? surface->Overlaps(other) : solid.Overlaps(other);
}

std::optional<SurfaceHit> ColliderProxy::Cast(const Solid& moving, const Vec3& heading, float maxDistance) const {
    // Bullet answers with a fraction of the way, so a way that is no longer than needed is more precise.
    const float farSide = glm::distance(moving.center, solid.center) + glm::length(solid.Reach() + moving.Reach());
    const float distance = std::min(maxDistance, farSide);

    if (moving.IsPoint()) {
        return surface ? surface->Raycast(moving.center, heading, distance)
                       : solid.Raycast(moving.center, heading, distance);
    }
    if (Overlaps(moving)) return {};
    return surface ? Sweep(moving, heading, distance, surface->Shape(), btTransform::getIdentity())
                   : Sweep(moving, heading, distance, SolidShape(solid), PoseOf(solid));
}

}  // namespace Engine
