#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/geometry/Solid.h"

namespace Engine {

/// What a ray or a cast shape met first. False, with an empty collider, when it met nothing.
struct RaycastHit : SurfaceHit {
    explicit operator bool() const { return static_cast<bool>(collider); }

    Ref<Collider> collider;
};

/// Whether a query also finds triggers.
enum class Triggers { Include, Skip };

/// Questions about the colliders as they stand right now.
///
/// A direction may have any length; a zero direction or distance misses. Rays and casts ignore colliders in which
/// they start. Overlaps list colliders in the order in which they were switched on.
class Physics {
public:
    static inline const Vec3 kGravity{0, -9.81f, 0};

    /// For a distance without limit.
    static constexpr float kFar = 1e4f;

    static RaycastHit Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask,
                              Triggers triggers = Triggers::Include);
    static RaycastHit SphereCast(const Vec3& center, float radius, const Vec3& direction, float maxDistance,
                                 LayerMask mask);
    static RaycastHit BoxCast(const Vec3& center, const Vec3& halfExtents, const Vec3& direction, const Quat& rotation,
                              float maxDistance, LayerMask mask);

    /// Nearest first.
    static List<RaycastHit> SphereCastAll(const Vec3& center, float radius, const Vec3& direction, float maxDistance,
                                          LayerMask mask);

    static List<Ref<Collider>> Overlap(const Solid& solid, LayerMask mask, Triggers triggers = Triggers::Include);
    static List<Ref<Collider>> OverlapSphere(const Vec3& center, float radius, LayerMask mask) {
        return Overlap(Solid::Sphere(center, radius), mask);
    }
    static List<Ref<Collider>> OverlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation,
                                          LayerMask mask) {
        return Overlap(Solid::Box(center, halfExtents, rotation), mask);
    }
};

}  // namespace Engine
