/*
 * Declares the explosion ability, whose numbers below are defaults that Init overwrites.
 */
#pragma once

#include "combat/abilities/PassiveAbility.h"

namespace BW::GamePlay {

/// A chance that a killed enemy explodes.
class AbilityTriggerKillExplosion final : public PassiveAbility {
public:
    static void Describe(Fields<AbilityTriggerKillExplosion>& fields);

    void Init(Ref<PlayerController> owner, IDs::TriggerType triggerType) override;
    bool Trigger(Ref<SceneObject> target) override;

private:
    Ref<ExplosionController> m_ExplosionPrefab;
    Ref<FX_ParticleComponent> m_VFXExplosionPrefab;
    ShakingIntensity m_Shaking = ShakingIntensity::Medium;

    /// Both in percent.
    float m_Chance = 20;
    // A share of the hero's attack, not an addition to it: 100 leaves the attack as it is.
    float m_AtkTotalInc = 100;
    float m_AoeRange = 3;
};

}  // namespace BW::GamePlay
