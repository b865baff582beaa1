/*
 * Gives concrete abilities their shortcuts to the hero's stats and attacks, the bonuses of the
 * evolved form, and a common way to set off a blast. The hero comes from Init, so the helpers that
 * read it must not be called earlier.
 */
#include "combat/abilities/PassiveAbility.h"

#include "battle/flow/Battle.h"
#include "characters/hero/PlayerController.h"
#include "combat/explosions/ExplosionController.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(AbilityTriggerBoomerang);
REGISTER_COMPONENT(AbilityTriggerDrone);

const TotalStats& PassiveAbility::HeroStats() const {
    return *m_Owner->Stats();
}

AttacksController& PassiveAbility::Attacks() const {
    return *m_Owner->AtksController();
}

bool PassiveAbility::IsWorking() const {
    // The flags are tested first, so the battle is not looked up for an ability that is
    // uninitialised or stopped.
    return m_Initialized && !m_Stop && Battle::Instance()->IsRunning();
}

float PassiveAbility::EvolAtkBonus() const {
    return m_Evoled ? HeroStats().evolAtkInc / 100 : 0;
}

// A factor, where the attack bonus is a sum: an increase of 100 doubles a radius, while unevolved
// it stays at 1.
float PassiveAbility::EvolRangeFactor() const {
    return m_Evoled ? 1 + HeroStats().evolAttackRangeInc / 100 : 1;
}

AttackSettings PassiveAbility::HeroAttackSettings() const {
    return AttackSettings(*m_Owner->CreateHeroStatsBaseAttack());
}

void PassiveAbility::Detonate(Ref<ExplosionController> prefab, Ref<FX_ParticleComponent> effect,
                              Shared<ExplosionSetings> settings, Vec3 position, ShakingIntensity shaking) const {
    const Ref<ExplosionController> blast = Attacks().SpawnExplosion(prefab, settings, position);
    // The effect is set before Explode, so that it is in place when the blast goes off.
    blast->SetVFXExplosionPrefab(effect);
    blast->Explode(settings->aoeRadius, shaking, true);
}

}  // namespace BW::GamePlay
