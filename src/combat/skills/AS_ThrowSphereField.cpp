/*
 * Spreads a cast over the events of an animation clip. TriggerSkill replaces the base version and
 * just starts the clip and stores the aim; OnAttack throws and spends the charge, and OnAttackEnd
 * frees the skill and starts the refill. m_IsAttacking spans all of it and blocks a second
 * trigger, so an accepted trigger needs its OnAttackEnd.
 */
#include "combat/skills/AS_ThrowSphereField.h"

#include "characters/base/CharacterBase.h"
#include "characters/base/ICharacterAnimator.h"
#include "combat/projectiles/thrown/ProjectileThrowSphereField.h"
#include "data/stats/TotalStats.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(AS_ThrowSphereField);

void AS_ThrowSphereField::Describe(Fields<AS_ThrowSphereField>& fields) {
    fields.Base<ActiveSkillBase>();
    fields.Add("m_FiringPoint", &AS_ThrowSphereField::m_FiringPoint);
    fields.Add("m_ThrowFieldPrefab", &AS_ThrowSphereField::m_ThrowFieldPrefab);
    fields.Add("m_Animation", &AS_ThrowSphereField::m_Animation);
    fields.Add("m_WarningDuration", &AS_ThrowSphereField::m_WarningDuration);
}

bool AS_ThrowSphereField::TriggerSkill(const AimingSettings& aim) {
    // If the clip is refused, nothing has changed yet and no charge is lost.
    if (!CanTrigger() || !m_Owner->AnimController()->AttackPerSecond(m_Animation, 1, false, false)) return false;
    m_AimingSettings = aim;
    m_IsAttacking = true;
    return true;
}

void AS_ThrowSphereField::OnAttack() {
    const Ref<SceneObject> target = OtherTarget();
    // Leaves before the charge is spent, so a strike with nobody to throw at is free.
    if (!target) return;
    m_CurStack = std::min(m_CurStack + 1, m_MaxStack);
    CheckFullCharge();

    const auto settings = MakeShared<ProjectileSettings>(AttackSettings(*m_Stats), m_AimingSettings);
    // Where the target stands at the throw, not at the trigger.
    settings->targetPos = target->Position();
    const Quat rotation = Math::FromYaw(m_AimingSettings.fixedAngle.value_or(m_Owner->GetAtkAngle()));
    const auto sphere =
        SpawnProjectile(m_ThrowFieldPrefab, settings, m_FiringPoint, rotation).As<ProjectileThrowSphereField>();
    sphere->Init(m_Stats->aoeRadius, m_Duration, m_WarningDuration);
    sphere->Fire(nullptr);
}

void AS_ThrowSphereField::OnAttackEnd() {
    m_IsAttacking = false;
    if (!chargeTimer.IsRunning()) StartCharge();
}

}  // namespace BW::GamePlay
