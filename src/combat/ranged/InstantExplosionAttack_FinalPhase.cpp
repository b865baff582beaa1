/*
 * Sets off a group of explosions scattered round the owner's current target, with no projectile in
 * between, and keeps the owner invincible meanwhile. TriggerAttack gives the mod, OnAttack places
 * the blasts and spends the ammo, and Abandon takes the mod away. m_Invincible remembers whether
 * this attack gave it, so that giving and taking stay paired.
 */
#include "combat/ranged/InstantExplosionAttack_FinalPhase.h"

#include "characters/base/CharacterBase.h"
#include "combat/attacks/AttacksController.h"
#include "combat/explosions/TimerExplosionController.h"
#include "data/ids/ModIds.h"
#include "framework/math/MathHelper.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(InstantExplosionAttack_FinalPhase);

void InstantExplosionAttack_FinalPhase::Describe(Fields<InstantExplosionAttack_FinalPhase>& fields) {
    fields.Base<RangedAttackBase>();
    fields.Add("m_ExplosionPrefab", &InstantExplosionAttack_FinalPhase::m_ExplosionPrefab);
    fields.Add("m_VFXExplosionPrefab", &InstantExplosionAttack_FinalPhase::m_VFXExplosionPrefab);
    fields.Add("m_Shaking", &InstantExplosionAttack_FinalPhase::m_Shaking);
    fields.Add("m_WarningDuration", &InstantExplosionAttack_FinalPhase::m_WarningDuration);
}

void InstantExplosionAttack_FinalPhase::OnValidate() {
    RangedAttackBase::OnValidate();
    // An effect assigned to the attack itself wins; the explosion prefab's own effect only fills
    // an empty slot.
    if (!m_VFXExplosionPrefab && m_ExplosionPrefab) m_VFXExplosionPrefab = m_ExplosionPrefab->VFXExplosionPrefab();
}

bool InstantExplosionAttack_FinalPhase::TriggerAttack(const AimingSettings& aim) {
    if (!RangedAttackBase::TriggerAttack(aim)) return false;
    // The flag is read and set in one step. A second trigger before Abandon therefore adds no
    // second mod, and a single removal is enough.
    if (!std::exchange(m_Invincible, true)) m_Owner->AddMod(IDs::MOD_INVINCIBLE, {1});
    return true;
}

void InstantExplosionAttack_FinalPhase::Abandon() {
    // Only what it gave: the end of another attack's clip may also arrive here.
    if (std::exchange(m_Invincible, false) && m_Owner) m_Owner->RemoveMod(IDs::MOD_INVINCIBLE, {1});
    RangedAttackBase::Abandon();
}

void InstantExplosionAttack_FinalPhase::OnAttack() {
    const Ref<SceneObject> target = m_Owner->CurTarget();
    // Without a target no blast is placed and no ammo is spent, but the invincibility lasts until
    // Abandon.
    if (!target) return;
    const int count = m_Settings->projectileSpread;
    const float scatter = m_Settings->aoeRadius * count - 1;
    // CanFire is asked again before each blast, after the last one has been paid for, so the group
    // can stop short of the full count.
    for (int i = 0; i < count && CanFire(); ++i) {
        Blast(MathHelper::RandomPointOnCircle_XZ(target->Position(), scatter) + Math::kUp * 0.1f);
        MinusAmmo(1);
    }
}

void InstantExplosionAttack_FinalPhase::Blast(Vec3 position) {
    constexpr float kSustain = 1;
    // Each blast gets a settings object of its own, built from the attack's.
    const Ref<ExplosionController> explosion = m_Owner->AtksController()->SpawnExplosion(
        m_ExplosionPrefab, MakeShared<ExplosionSetings>(*m_Settings), position);
    explosion->SetVFXExplosionPrefab(m_VFXExplosionPrefab);
    // Only a timed explosion takes a warning and a duration, and it needs both before Explode
    // starts it. Other kinds go straight on to Explode.
    if (const auto timed = explosion.As<TimerExplosionController>()) {
        timed->SetWarningDuration(m_WarningDuration);
        timed->SetDuration(kSustain);
    }
    explosion->Explode(m_Settings->aoeRadius, m_Shaking, true, nullptr);
}

}  // namespace BW::GamePlay
