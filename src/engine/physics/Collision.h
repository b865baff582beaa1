#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace Engine {

/// The first touch of two solid colliders, as one of them sees it.
struct Collision {
    /// The other collider, and its body if it has one.
    Ref<Collider> collider;
    Ref<RigidBody> body;

    Vec3 point;

    /// Points away from the other collider.
    Vec3 normal;
};

}  // namespace Engine
