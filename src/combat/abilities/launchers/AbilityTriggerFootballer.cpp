/*
 * Finds an enemy in reach, aims ahead of it and launches a ball that can ricochet. The base class
 * counts down the cooldown and calls Launch, whose result chooses between a full cooldown and a
 * short retry.
 */
#include "combat/abilities/launchers/AbilityTriggerFootballer.h"

#include "characters/base/CharacterBase.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(AbilityTriggerFootballer);

namespace {

constexpr int BOUNCING = 10;
constexpr float DISTANCE = 20;

}  // namespace

void AbilityTriggerFootballer::Describe(Fields<AbilityTriggerFootballer>& fields) {
    fields.Base<LauncherAbility>();
    fields.Add("m_ThrowProjectile", &AbilityTriggerFootballer::m_ThrowProjectile);
    fields.Add("m_ThrowProjectileEvol", &AbilityTriggerFootballer::m_ThrowProjectileEvol);
    fields.Add("m_Evol", &AbilityTriggerFootballer::m_Evol);
}

void AbilityTriggerFootballer::OnValidate() {
    LauncherAbility::OnValidate();
    // Rejects a template whose projectile moves in another way, before it is ever launched.
    RequireMoveType(*m_ThrowProjectile, ProjectileHybrid::MoveType::MOVE_HOMING_STRAIGHT);
}

void AbilityTriggerFootballer::Init(Ref<PlayerController> owner, IDs::TriggerType triggerType) {
    LauncherAbility::Init(owner, triggerType);
    // Percent to factor: 80 becomes 0.8.
    m_AtkCoefficient = HeroStats().boucingBall[0] / 100;
    m_Cooldown = HeroStats().boucingBall[1];
}

bool AbilityTriggerFootballer::Launch() {
    const Ref<CharacterBase> enemy = GetNearEnemy(0, DISTANCE);
    if (!enemy) return false;

    // The ball's range equals the search distance, so an enemy that is found is also within its
    // range.
    const auto settings = GetProjectileSettings(m_AtkCoefficient, m_Speed, DISTANCE);
    // Has to come before the spawn, which hands the settings over to the projectile.
    LeadTarget(*settings, *enemy);
    settings->projectileRicochet = BOUNCING;
    SpawnTowards(m_Evol ? m_ThrowProjectileEvol : m_ThrowProjectile, settings, *enemy)->Fire(m_FiringPoint);
    return true;
}

}  // namespace BW::GamePlay
