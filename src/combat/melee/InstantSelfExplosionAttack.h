#pragma once

#include "battle/camera/ShakingIntensity.h"
#include "combat/melee/MeleeAttackBase.h"
#include "framework/effects/FX_ParticleComponent.h"

namespace BW::GamePlay {

class ExplosionController;

/// Sets off a blast where its owner stands, which the owner survives.
class InstantSelfExplosionAttack : public MeleeAttackBase {
public:
    static void Describe(Fields<InstantSelfExplosionAttack>& fields);

    void OnAttack() override;
    void OnAttackEnd() override { m_IsAttacking = false; }

private:
    Ref<ExplosionController> m_ExplosionPrefab;
    /// Without one, the explosion's own.
    Ref<FX_ParticleComponent> m_VFXExplosionPrefab;
    bool m_IgnoreDodge = false;
    ShakingIntensity m_Shaking = ShakingIntensity::Medium;
};

}  // namespace BW::GamePlay
