#pragma once

#include "combat/abilities/PassiveAbility.h"

namespace BW::GamePlay {

/// Calls a series of strikes down on enemies that keep their distance. Evolved, each also paralyses a wider area.
class AbilityTriggerSkyStrike final : public PassiveAbility {
public:
    struct EvolConfig {
        static void Describe(Fields<EvolConfig>& fields);

        Ref<FX_ParticleComponent> vfxExplosionPrefab;
        Ref<ExplosionController> bonusExplosionPrefab;
        Ref<FX_ParticleComponent> bonusVfxExplosionPrefab;
    };

    static void Describe(Fields<AbilityTriggerSkyStrike>& fields);

    void Init(Ref<PlayerController> owner, IDs::TriggerType triggerType) override;

private:
    void OnUpdate() override;

    Routine IEStrikeSeries();
    void Strike(const AttackSettings& attack, Vec3 position) const;

    Ref<ExplosionController> m_ExplosionPrefab;
    Ref<FX_ParticleComponent> m_VFXExplosionPrefab;
    ShakingIntensity m_Shaking = ShakingIntensity::Medium;
    EvolConfig m_EvolConifg;

    float m_Cooldown = 10;
    float m_AtkMultiplier = 100;
    float m_Strikes = 2;
    float m_AoeRadius = 3;
    float m_CooldownTemp = 0;
};

}  // namespace BW::GamePlay
