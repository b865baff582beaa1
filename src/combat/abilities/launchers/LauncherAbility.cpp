/*
 * Holds the countdown and the shared aiming and spawning steps for abilities that fire
 * projectiles. Each frame OnUpdate counts down and calls the subclass's Launch when time is up.
 * Subclasses supply m_Cooldown, usually from the stats, and may hold the countdown back.
 */
#include "combat/abilities/launchers/LauncherAbility.h"

#include "battle/flow/BattleTutorials.h"
#include "characters/base/CharacterBase.h"
#include "engine/core/Strings.h"

namespace BW::GamePlay {

namespace {

constexpr float kRetryTime = 1;

}  // namespace

void LauncherAbility::Describe(Fields<LauncherAbility>& fields) {
    fields.Base<AbilityTrigger>();
    fields.Add("m_FiringPoint", &LauncherAbility::m_FiringPoint);
    fields.Add("m_Speed", &LauncherAbility::m_Speed);
}

void LauncherAbility::OnUpdate() {
    if (m_Cooldown == 0 || !IsWorking() || IsHeldBack()) return;
    m_CooldownTemp -= Time::Delta();
    // A failed launch waits a second, which spares a search for enemies in every frame.
    if (m_CooldownTemp < 0) m_CooldownTemp = Launch() ? m_Cooldown : kRetryTime;
}

bool LauncherAbility::IsSkillBeingTaught() {
    const BattleTutorials& tutorials = BattleTutorials::Current();
    // The tutorial's id counts only while a tutorial is running.
    return tutorials.Running() && tutorials.CurTutorialId() == TutorialId::Battle_UseSkill;
}

Ref<ProjectileHybrid> LauncherAbility::SpawnTowards(Ref<ProjectileHybrid> prefab, Shared<ProjectileSettings> settings,
                                                    const CharacterBase& enemy) const {
    // Flattened, so a difference in height doesn't tilt the shot.
    const Vec3 direction = Math::Flat(enemy.Owner().Position() - Owner().Position());
    return Attacks().SpawnProjectile(prefab, std::move(settings), m_FiringPoint, direction).As<ProjectileHybrid>();
}

void LauncherAbility::LeadTarget(ProjectileSettings& settings, const CharacterBase& enemy) {
    settings.targetMoveSpeed = enemy.Velocity();
    settings.targetPos = enemy.PredictPosition(1);
}

void LauncherAbility::RequireMoveType(const ProjectileHybrid& prefab, ProjectileHybrid::MoveType moveType) const {
    // The error names the ability's own type, which helps to find the faulty template.
    if (prefab.MoveTyp() != moveType) throw ContentError(Format("{0} requires {1}!", Type().name, moveType));
}

}  // namespace BW::GamePlay
