/*
 * Answers ray, sphere, box and overlap queries by handing them to the engine's Physics with one
 * stored layer mask, so a caller states only the geometry. The mask comes from the constructor or
 * from Read, and the queries are const and keep nothing between calls.
 */
#pragma once

#include "engine/physics/Physics.h"
#include "framework/Namespaces.h"

namespace BW {

/// Physics queries against one set of layers. In content it is written as a layer mask.
struct PhysicRaycaster {
    PhysicRaycaster() = default;
    explicit PhysicRaycaster(LayerMask layer) : mLayer(layer) {}

    // Replaces the mask, so queries made after it use the layers from the content.
    void Read(const Reader& reader) { mLayer.Read(reader); }

    RaycastHit Raycast(const Vec3& root, const Vec3& direction, float range) const {
        return Physics::Raycast(root, direction, range, mLayer);
    }
    RaycastHit SphereCast(const Vec3& root, float radius, const Vec3& direction, float maxDistance) const {
        return Physics::SphereCast(root, radius, direction, maxDistance, mLayer);
    }
    // Takes no distance, unlike the single casts: the sweep runs as far as Physics::kFar.
    List<RaycastHit> SphereCastAll(const Vec3& root, float radius, const Vec3& direction) const {
        return Physics::SphereCastAll(root, radius, direction, Physics::kFar, mLayer);
    }
    List<Ref<Collider>> OverlapSphere(const Vec3& root, float radius) const {
        return Physics::OverlapSphere(root, radius, mLayer);
    }
    RaycastHit BoxCast(const Vec3& center, const Vec3& halfExtents, const Vec3& direction, const Quat& rotation,
                       float maxDistance) const {
        return Physics::BoxCast(center, halfExtents, direction, rotation, maxDistance, mLayer);
    }

    LayerMask mLayer;
};

}  // namespace BW
