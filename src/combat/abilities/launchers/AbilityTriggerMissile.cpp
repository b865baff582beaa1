/*
 * Launches a missile towards the nearest enemy whenever the base class's countdown ends. Init
 * reads attack, blast radius and cooldown from the stats; a cooldown of 0 keeps the ability off.
 */
#include "combat/abilities/launchers/AbilityTriggerMissile.h"

#include "characters/base/CharacterBase.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(AbilityTriggerMissile);

void AbilityTriggerMissile::Describe(Fields<AbilityTriggerMissile>& fields) {
    fields.Base<LauncherAbility>();
    fields.Add("m_MisslePrefab", &AbilityTriggerMissile::m_MisslePrefab);
    fields.Add("m_MisslePrefabEvol", &AbilityTriggerMissile::m_MisslePrefabEvol);
}

void AbilityTriggerMissile::Init(Ref<PlayerController> owner, IDs::TriggerType triggerType) {
    LauncherAbility::Init(owner, triggerType);
    const List<float>& missile = HeroStats().missile;
    m_AtkCoefficient = missile[0] / 100;
    m_AoeRadius = missile[1];
    m_Cooldown = missile[2];
}

bool AbilityTriggerMissile::Launch() {
    const Ref<CharacterBase> enemy = GetNearEnemy(0, 0);
    if (!enemy) return false;

    // The evolution bonus is added at each launch, so evolving takes effect with the next missile.
    const auto settings = GetProjectileSettings(m_AtkCoefficient + EvolAtkBonus(), m_Speed, kRange);
    settings->ignoreDodge = true;
    const Ref<ProjectileHybrid> missile =
        SpawnTowards(m_Evoled ? m_MisslePrefabEvol : m_MisslePrefab, settings, *enemy);
    // The radius belongs to the spawned missile's explosion and is set before it is fired.
    missile->HitExplosion().SetRadius(BlastRadius(m_AoeRadius));
    missile->Fire(nullptr);
    return true;
}

}  // namespace BW::GamePlay
