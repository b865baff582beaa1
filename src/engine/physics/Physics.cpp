/*
 * Answers ray, cast and overlap queries in two stages: the world's index yields colliders whose
 * bounds may be touched, then each proxy tests its own shape. The casts turn their arguments into
 * a Solid, so one path serves rays, balls and boxes. Single-hit queries go through Nearest,
 * SphereCastAll goes through Cast, and Overlap asks for the candidates of a solid that stays where
 * it is.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/world/PhysicsWorld.h"

namespace Engine {

namespace {

/// The colliders whose bounds a solid may touch on its way, in the order in which they were switched on.
std::vector<ColliderProxy*> Candidates(const Solid& solid, const Vec3& way, LayerMask mask, Triggers triggers) {
    // The search box spans the start and the end of the way, grown by the solid's half size. A
    // ball of radius 0.5 at the origin that goes 10 along x searches x from -0.501 to 10.501, and
    // y and z from -0.501 to 0.501. The grazing allowance keeps the box of a ray from being flat.
    const Vec3 reach = solid.Reach() + Solid::kGrazing;
    const Vec3 low = glm::min(solid.center, solid.center + way) - reach;
    const Vec3 high = glm::max(solid.center, solid.center + way) + reach;

    std::vector<ColliderProxy*> found;
    ColliderIndex& index = PhysicsWorld::Get().Index(triggers == Triggers::Include ? mask : LayerMask());
    index.FindSolids(low, high, mask, found);
    if (triggers == Triggers::Include) index.FindTriggers(low, high, mask, found);
    // Solids and triggers come from two separate searches, so only this sort puts them into one
    // common order. Nearest relies on it for ties, and Overlap for the order of its list.
    std::ranges::sort(found, {}, &ColliderProxy::serial);
    return found;
}

/// Nearest first. A solid without a size is a ray.
List<RaycastHit> Cast(const Solid& solid, const Vec3& direction, float maxDistance, LayerMask mask, Triggers triggers) {
    const Vec3 heading = Math::Normalized(direction);
    const float distance = std::min(maxDistance, Physics::kFar);
    // Written as a negation so that a NaN distance misses too: it passes through std::min
    // unchanged and fails every comparison. An infinite one has already been cut to kFar, which
    // keeps the search box finite.
    if (Math::IsZero(heading) || !(distance > 0)) return {};

    List<RaycastHit> hits;
    for (const ColliderProxy* proxy : Candidates(solid, heading * distance, mask, triggers)) {
        if (const auto hit = proxy->Cast(solid, heading, distance)) hits.push_back({*hit, proxy->collider});
    }
    std::ranges::sort(hits, {}, &RaycastHit::distance);
    return hits;
}

/// The nearest hit of Cast, the earliest switched on among equals, found without making and sorting the list.
RaycastHit Nearest(const Solid& solid, const Vec3& direction, float maxDistance, LayerMask mask, Triggers triggers) {
    const Vec3 heading = Math::Normalized(direction);
    const float distance = std::min(maxDistance, Physics::kFar);
    if (Math::IsZero(heading) || !(distance > 0)) return {};

    RaycastHit nearest;
    bool found = false;
    for (const ColliderProxy* proxy : Candidates(solid, heading * distance, mask, triggers)) {
        const auto hit = proxy->Cast(solid, heading, distance);
        // The strict comparison lets the earlier candidate win a tie: of hits at 3, 2 and 2, the
        // second is kept.
        if (!hit || (found && !(hit->distance < nearest.distance))) continue;
        nearest = {*hit, proxy->collider};
        found = true;
    }
    return nearest;
}

}  // namespace

RaycastHit Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask,
                            Triggers triggers) {
    return Nearest(Solid::Sphere(origin, 0), direction, maxDistance, mask, triggers);
}

RaycastHit Physics::SphereCast(const Vec3& center, float radius, const Vec3& direction, float maxDistance,
                               LayerMask mask) {
    return Nearest(Solid::Sphere(center, radius), direction, maxDistance, mask, Triggers::Include);
}

RaycastHit Physics::BoxCast(const Vec3& center, const Vec3& halfExtents, const Vec3& direction, const Quat& rotation,
                            float maxDistance, LayerMask mask) {
    return Nearest(Solid::Box(center, halfExtents, rotation), direction, maxDistance, mask, Triggers::Include);
}

List<RaycastHit> Physics::SphereCastAll(const Vec3& center, float radius, const Vec3& direction, float maxDistance,
                                        LayerMask mask) {
    return Cast(Solid::Sphere(center, radius), direction, maxDistance, mask, Triggers::Include);
}

List<Ref<Collider>> Physics::Overlap(const Solid& solid, LayerMask mask, Triggers triggers) {
    List<Ref<Collider>> colliders;
    // With no way to go, the search box is just the solid's own bounds plus the grazing allowance.
    // Bounds may meet where shapes do not, hence the test of each proxy.
    for (const ColliderProxy* proxy : Candidates(solid, {}, mask, triggers)) {
        if (proxy->Overlaps(solid)) colliders.push_back(proxy->collider);
    }
    return colliders;
}

}  // namespace Engine
