#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/geometry/TriangleSurface.h"
#include "engine/scene/Layers.h"

struct btDbvtNode;

namespace Engine {

class Collider;
class RigidBody;
class SceneObject;
struct SolidPart;

/// A collider as the physics world last saw it.
struct ColliderProxy {
    explicit ColliderProxy(Collider& collider) : collider(collider) {}

    bool Meets(const ColliderProxy& other) const { return meets.Contains(other.layer); }

    Vec3 ClosestPoint(const Vec3& point) const;
    bool Overlaps(const Solid& other) const;

    /// Where a solid that starts clear of the collider first meets it. `heading` has length 1.
    std::optional<SurfaceHit> Cast(const Solid& moving, const Vec3& heading, float maxDistance) const;

    // What only solids and reports read comes first. What moving a collider reads, to measure it, index it and test
    // it as a trigger, follows, and lies next to the collider's own center and the sizes of its shape.

    Collider& collider;
    /// Its copy in the bodies' world, while it has one: found here, a step need not look it up among them all.
    SolidPart* part = nullptr;
    /// Its leaf in the index, if it is a solid.
    btDbvtNode* leaf = nullptr;

    /// The body that a search last found for the collider, and what it takes for that answer to hold.
    struct BodyLink {
        Ref<RigidBody> body;
        /// The body's object.
        SceneObject* holder = nullptr;
        /// The world's count of bodies made, at the search; 0 before any search.
        std::uint64_t bodiesMade = 0;
        /// The collider's pose at the search: any change of parent above it changes the pose's version.
        std::uint32_t poseVersion = 0;
    };
    /// Next to the serial, as a report reads both.
    BodyLink bodyLink;

    /// New each time the collider is switched on, and 0 while it is off. Orders all that physics reports.
    std::uint64_t serial = 0;
    bool isStale = false;
    bool isTrigger = false;
    /// Its entries in the lists of stale colliders: that of the colliders that the bodies' world may need, and those
    /// of the triggers of each layer. An entry outlives being measured, so a collider may be listed where it is fresh.
    bool listedAsSolid = false;
    LayerMask listedAsTrigger;
    int layer = 0;
    LayerMask meets;
    /// Its place in the index's list of the triggers of its layer, if it is a trigger.
    int triggerSlot = -1;

    /// For a mesh, the box around `surface`.
    Solid solid;
    std::shared_ptr<TriangleSurface> surface;
};

}  // namespace Engine
