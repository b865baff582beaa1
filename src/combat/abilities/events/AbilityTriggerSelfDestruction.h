#pragma once

#include "combat/abilities/PassiveAbility.h"

namespace BW::GamePlay {

/// A blast round the hero that cannot be dodged.
class AbilityTriggerSelfDestruction final : public PassiveAbility {
public:
    static void Describe(Fields<AbilityTriggerSelfDestruction>& fields);

    bool Trigger(Ref<SceneObject> target) override;

private:
    Routine IEBlast();

    Ref<ExplosionController> m_ExplosionPrefab;
    Ref<FX_ParticleComponent> m_VFXExplosionPrefab;
    ShakingIntensity m_Shaking = ShakingIntensity::Medium;
};

}  // namespace BW::GamePlay
