#pragma once

#include "engine/core/Codec.h"

namespace Engine {

/// How a surface acts on a body's velocity. Two touching surfaces use the geometric mean of their values.
struct PhysicsMaterial {
    static void Describe(Fields<PhysicsMaterial>& fields) {
        fields.Add("friction", &PhysicsMaterial::friction);
        fields.Add("bounciness", &PhysicsMaterial::bounciness);
    }

    float friction = 0.6f;

    /// The share of its speed that a body keeps when it rebounds.
    float bounciness = 0;
};

}  // namespace Engine
