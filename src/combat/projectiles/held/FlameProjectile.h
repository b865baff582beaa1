#pragma once

#include "combat/projectiles/held/FlameThrower.h"

namespace Orvik::Components {
class FX_ParticleComponent;
}

namespace BW::GamePlay {

/// A fixed jet of flame. Its colliders come on one after the other, and then every second one pulses.
class FlameProjectile : public FlameThrower {
public:
    static void Describe(Fields<FlameProjectile>& fields);

    void SetLayer(int layer, const std::string& tag) override;
    void Fire(Ref<SceneObject> root) override;
    void Extinguish() override;
    /// With `force` it collects its colliders even if it has some.
    void Validate(bool force);

private:
    float Reach() const override { return mMaxFlameRange; }
    void OnValidate() override { Validate(false); }
    void OnStart() override { MeasureRange(); }

    void MeasureRange();
    Routine IEPulse();
    void SwitchColliders(bool oddOnes);

    Ref<FX_ParticleComponent> mFx;
    List<Ref<Collider>> mColliders;
    float mMaxFlameRange = 0;
};

}  // namespace BW::GamePlay
