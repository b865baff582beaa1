#pragma once

#include "battle/camera/ShakingIntensity.h"
#include "combat/ranged/RangedAttackBase.h"
#include "framework/effects/FX_ParticleComponent.h"

namespace BW::GamePlay {

class ExplosionController;

/// A boss's last resort: it cannot be hurt while it calls a barrage down round its target. A blast costs a round.
class InstantExplosionAttack_FinalPhase : public RangedAttackBase {
public:
    static void Describe(Fields<InstantExplosionAttack_FinalPhase>& fields);

    bool TriggerAttack(const AimingSettings& aim) override;
    void OnAttack() override;
    void OnAttackEnd() override { Abandon(); }
    void Abandon() override;

private:
    void OnValidate() override;
    void Blast(Vec3 position);

    Ref<ExplosionController> m_ExplosionPrefab;
    /// Without one, the explosion's own.
    Ref<FX_ParticleComponent> m_VFXExplosionPrefab;
    ShakingIntensity m_Shaking = ShakingIntensity::Medium;
    /// Seconds before a timed blast goes off.
    float m_WarningDuration = 0.33f;
    bool m_Invincible = false;
};

}  // namespace BW::GamePlay
