/*
 * Throws a bottle at an enemy neither too near nor too far, and sets up its explosion to leave a
 * lasting effect. The base class decides when to call Launch and retries soon if nobody stands in
 * the band.
 */
#include "combat/abilities/launchers/AbilityTriggerMolotov.h"

#include "characters/base/CharacterBase.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(AbilityTriggerMolotov);

namespace {

// An enemy at distance 3 is too close to be picked, one at 8 qualifies.
constexpr float ENEMY_MIN_DISTANCE = 4;
constexpr float ENEMY_MAX_DISTANCE = 12;

/// Seconds for which the ground burns.
constexpr float EFFECT_DURATION = 8;

}  // namespace

void AbilityTriggerMolotov::Describe(Fields<AbilityTriggerMolotov>& fields) {
    fields.Base<LauncherAbility>();
    fields.Add("m_ThrowProjectile", &AbilityTriggerMolotov::m_ThrowProjectile);
    fields.Add("m_ThrowProjectileEvol", &AbilityTriggerMolotov::m_ThrowProjectileEvol);
}

void AbilityTriggerMolotov::OnValidate() {
    LauncherAbility::OnValidate();
    // Launch uses the thrown movement of the projectile, so a prefab with another one is refused
    // here.
    RequireMoveType(*m_ThrowProjectile, ProjectileHybrid::MoveType::MOVE_THROWED);
}

void AbilityTriggerMolotov::Init(Ref<PlayerController> owner, IDs::TriggerType triggerType) {
    LauncherAbility::Init(owner, triggerType);
    const List<float>& molotov = HeroStats().molotov;
    m_AtkCoefficient = molotov[0] / 100;
    m_AoeRadius = molotov[1];
    m_Cooldown = molotov[2];
}

bool AbilityTriggerMolotov::Launch() {
    const Ref<CharacterBase> enemy = GetNearEnemy(ENEMY_MIN_DISTANCE, ENEMY_MAX_DISTANCE);
    if (!enemy) return false;

    const auto settings = GetProjectileSettings(m_AtkCoefficient + EvolAtkBonus(), m_Speed, kRange);
    // Fills in the target position that the jump set up below is told to land on.
    LeadTarget(*settings, *enemy);
    const Ref<ProjectileHybrid> bottle =
        SpawnTowards(m_Evoled ? m_ThrowProjectileEvol : m_ThrowProjectile, settings, *enemy);
    // The jump, the radius and the duration are all set before Fire starts the flight.
    bottle->MoveThrowed().SetJumpToTargetPosition(true);
    bottle->HitExplosion().SetRadius(BlastRadius(m_AoeRadius));
    bottle->HitExplosion().SetEffectDuration(EFFECT_DURATION);
    bottle->Fire(nullptr);
    return true;
}

}  // namespace BW::GamePlay
