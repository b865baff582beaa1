#pragma once

#include "engine/math/Curve.h"
#include "engine/render/effects/Effect.h"
#include "engine/render/effects/Gradient.h"
#include "engine/render/mesh/Mesh.h"

namespace Engine {

/// A value that is drawn afresh at each use. In content it is a number, or [min, max].
struct Spread {
    float min = 0;
    float max = min;

    float Pick() const;
    void Read(const Reader& reader);
};

/// Where particles are born, and the way they set off.
enum class EmitterShape {
    Sphere,      ///< Outwards.
    Hemisphere,  ///< Outwards and up.
    Circle,      ///< Outwards in the x-z plane, raised by up to `angle`.
    Cone,        ///< From a disc, within `angle` of forward.
    Box,         ///< Up.
};

/// All that an author says about a particle system. Lengths and speeds follow the object's scale; times are seconds.
struct ParticleSettings {
    struct Burst {
        static void Describe(Fields<Burst>& fields);
        float time = 0;
        Spread count;
    };

    float duration = 1;
    bool loop = false;
    bool playOnEnable = true;
    /// Starts a loop as though it had run once already.
    bool prewarm = false;
    bool unscaledTime = false;
    /// Particles move with the object.
    bool localSpace = false;
    int maxParticles = 200;

    /// Particles at the start of each pass, each second, and for each unit that the object moves.
    Spread count;
    Spread rate;
    float rateOverDistance = 0;
    List<Burst> bursts;

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    /// Born on the rim only.
    bool onEdge = false;
    float angle = 0;
    Vec3 box{1};

    Spread lifetime{1};
    Spread speed;
    Spread size{1};
    /// Degrees, and degrees a second.
    Spread rotation;
    Spread spin;
    /// Each particle takes one colour from anywhere along it.
    Gradient color;

    Gradient colorOverLife;
    Curve sizeOverLife;
    /// Added to every particle's own at birth.
    Vec3 velocity;
    /// Downward acceleration.
    float gravity = 0;
    /// How quickly speed is lost: it falls to about a third in 1 / drag seconds.
    float drag = 0;
    /// The height, from the object and unscaled, of a floor on which particles bounce.
    std::optional<float> floor;
    /// The share of their speed that they keep at a bounce.
    float bounce = 0.45f;

    Facing facing = Facing::Billboard;
    /// A stretched particle is longer than it is wide by the way it covers in that many seconds.
    float stretch = 0.05f;
    /// Makes the particles tumbling, lit copies of a mesh.
    Asset<Mesh> mesh;
};

}  // namespace Engine
