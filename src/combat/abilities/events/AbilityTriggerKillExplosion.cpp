/*
 * Rolls a chance on each trigger and, if it succeeds, sets off an explosion at the target with a
 * share of the hero's attack. Init must have copied the stats first, or the defaults apply.
 */
#include "combat/abilities/events/AbilityTriggerKillExplosion.h"

#include "combat/explosions/ExplosionController.h"
#include "engine/math/Random.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(AbilityTriggerKillExplosion);

void AbilityTriggerKillExplosion::Describe(Fields<AbilityTriggerKillExplosion>& fields) {
    fields.Base<AbilityTrigger>();
    fields.Add("m_ExplosionPrefab", &AbilityTriggerKillExplosion::m_ExplosionPrefab);
    fields.Add("m_VFXExplosionPrefab", &AbilityTriggerKillExplosion::m_VFXExplosionPrefab);
    fields.Add("m_Shaking", &AbilityTriggerKillExplosion::m_Shaking);
}

void AbilityTriggerKillExplosion::Init(Ref<PlayerController> owner, IDs::TriggerType triggerType) {
    PassiveAbility::Init(owner, triggerType);
    const List<float>& blast = HeroStats().corpseBlast;
    m_Chance = blast[0];
    m_AtkTotalInc = blast[1];
    m_AoeRange = blast[2];
}

// The result tells whether the ability was active, not whether anything exploded: a failed roll
// still returns true.
bool AbilityTriggerKillExplosion::Trigger(Ref<SceneObject> target) {
    if (m_Stop) return false;
    // The comparison is strict, so a roll equal to the chance fails.
    if (m_Chance > static_cast<float>(Random::Range(0, 100))) {
        const auto settings = MakeShared<ExplosionSetings>(HeroAttackSettings());
        // An attack of 50 at 120 percent gives 60.
        settings->atk = settings->atk * m_AtkTotalInc / 100;
        settings->aoeRadius = m_AoeRange;
        Detonate(m_ExplosionPrefab, m_VFXExplosionPrefab, settings, target->Position() + Math::kUp * 0.5f, m_Shaking);
    }
    return true;
}

}  // namespace BW::GamePlay
