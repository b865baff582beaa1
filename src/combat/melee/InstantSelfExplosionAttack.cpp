/*
 * Sets off a blast with the attack's own settings when the blow lands, half a unit above its
 * object, and spends the round at once rather than at the clip's end.
 */
#include "combat/melee/InstantSelfExplosionAttack.h"

#include "characters/base/CharacterBase.h"
#include "combat/attacks/AttacksController.h"
#include "combat/explosions/ExplosionController.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(InstantSelfExplosionAttack);

void InstantSelfExplosionAttack::Describe(Fields<InstantSelfExplosionAttack>& fields) {
    fields.Base<MeleeAttackBase>();
    fields.Add("m_ExplosionPrefab", &InstantSelfExplosionAttack::m_ExplosionPrefab);
    fields.Add("m_VFXExplosionPrefab", &InstantSelfExplosionAttack::m_VFXExplosionPrefab);
    fields.Add("m_IgnoreDodge", &InstantSelfExplosionAttack::m_IgnoreDodge);
    fields.Add("m_Shaking", &InstantSelfExplosionAttack::m_Shaking);
}

void InstantSelfExplosionAttack::OnAttack() {
    if (!CanFire()) return;
    // A copy, since the dodge flag set next would otherwise change the settings that the attack
    // itself holds.
    const auto settings = MakeShared<ExplosionSetings>(*m_Settings);
    settings->ignoreDodge = m_IgnoreDodge;

    const Ref<ExplosionController> explosion =
        m_Owner->AtksController()->SpawnExplosion(m_ExplosionPrefab, settings, Owner().Position() + Math::kUp * 0.5f);
    // Must come before Explode, which starts the use that plays the effect.
    explosion->SetVFXExplosionPrefab(m_VFXExplosionPrefab);
    explosion->Explode(settings->aoeRadius, m_Shaking, true, nullptr);
    MinusAmmo(1);
}

}  // namespace BW::GamePlay
