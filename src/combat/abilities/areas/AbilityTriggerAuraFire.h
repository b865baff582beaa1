#pragma once

#include "combat/abilities/PassiveAbility.h"

namespace BW::GamePlay {

class DamagerComponent;

/// A ring of fire round the hero. Evolved, it also leaves burning patches behind.
class AbilityTriggerAuraFire final : public PassiveAbility {
public:
    struct EvolAbility {
        static void Describe(Fields<EvolAbility>& fields);

        Ref<FX_ParticleComponent> vfxPrefab;
        Ref<FX_ParticleComponent> vfxFireField;
        Ref<ExplosionController> fireFieldPrefab;

        /// Seconds for which a patch burns.
        float fireDuration = 0;

        /// Where and when the last patch was laid.
        Vec3 lastPosition;
        float lastFire = 0;
    };

    /// Seconds from one hit to the next.
    static constexpr float INTERVAL = 0.2f;

    static void Describe(Fields<AbilityTriggerAuraFire>& fields);

    void Init(Ref<PlayerController> owner, IDs::TriggerType triggerType) override;
    void Stop() override;
    void Evol(bool evolved) override;

private:
    void OnUpdate() override;

    void Refresh();
    void ShowEffect();
    void LayFireIfDue();

    Ref<DamagerComponent> m_Damager;
    Ref<FX_ParticleComponent> m_VfxPrefab;
    EvolAbility m_Evol;

    float m_Radius = 0;
    float m_IntervalTemp = 0;
    Ref<FX_ParticleComponent> m_VFX;
};

}  // namespace BW::GamePlay
