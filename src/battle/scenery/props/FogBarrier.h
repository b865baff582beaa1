#pragma once

#include "framework/Namespaces.h"

namespace Engine {
class ParticleSystem;
}

namespace BW::GamePlay {

/// Fog that fills a box, as thick in a large box as in the small one that it was made for.
class FogBarrier : public Component {
public:
    /// The box that the fog's rates were made for.
    static inline const Vec3 STANDARD_SIZE{10, 10, 10};
    /// Particles a second in that box.
    static constexpr int STANDARD_EMITS_MIN = 22;
    static constexpr int STANDARD_EMITS_MAX = 44;

    static void Describe(Fields<FogBarrier>& fields);

    /// Spreads the fog over a box of that size, with rates that follow its floor area.
    void Init(Vec3 size);

private:
    Ref<ParticleSystem> mFogParticle;
};

}  // namespace BW::GamePlay
