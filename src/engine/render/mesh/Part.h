#pragma once

#include "engine/render/mesh/Primitive.h"

namespace Engine {

/// A primitive that is painted, placed and perhaps repeated: one entry of a mesh's or a joint's "parts".
struct Part : Primitive {
    static void Describe(Fields<Part>& fields);

    /// Takes a list or an object of parts, and binds them to a joint.
    static Mesh BuildAll(const Reader& parts, int joint);

    static Mat4 MirrorAcrossX() { return Math::Compose({}, {}, {-1, 1, 1}); }

    Vec3 position;
    Quat rotation;

    Color color;
    /// Multiplies the colour, for darker and lighter tones of one parameter.
    float tone = 1;
    /// How much darker its foot is than its top, which seats it on what lies below.
    float shade = 0.14f;
    /// At 1 it ignores light and blooms.
    float glow = 0;
    uint8_t swatch = 0;

    /// Copies along each axis, `step` apart. They are made first, then those `around` y, then the mirror image.
    Vec3i repeat{1};
    Vec3 step;
    int around = 1;
    bool mirror = false;
};

}  // namespace Engine
