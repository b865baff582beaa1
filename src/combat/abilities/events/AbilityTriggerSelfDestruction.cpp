/*
 * Sets off a blast at the hero's own position when triggered, then stays marked as not done for a
 * short time. The trigger's target plays no part. The stats are read at each blast and not kept in
 * a field, so a change in them counts from the next one.
 */
#include "combat/abilities/events/AbilityTriggerSelfDestruction.h"

#include "combat/explosions/ExplosionController.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(AbilityTriggerSelfDestruction);

namespace {

/// Seconds after the blast until it counts as done.
constexpr float kBusyTime = 2;

}  // namespace

void AbilityTriggerSelfDestruction::Describe(Fields<AbilityTriggerSelfDestruction>& fields) {
    fields.Base<AbilityTrigger>();
    fields.Add("m_ExplosionPrefab", &AbilityTriggerSelfDestruction::m_ExplosionPrefab);
    fields.Add("m_VFXExplosionPrefab", &AbilityTriggerSelfDestruction::m_VFXExplosionPrefab);
    fields.Add("m_Shaking", &AbilityTriggerSelfDestruction::m_Shaking);
}

bool AbilityTriggerSelfDestruction::Trigger(Ref<SceneObject>) {
    if (!m_Stop) StartRoutine(IEBlast());
    return !m_Stop;
}

Routine AbilityTriggerSelfDestruction::IEBlast() {
    // Cleared before the blast and set again only after the wait, so m_Done covers the aftermath
    // too.
    m_Done = false;
    const auto settings = MakeShared<ExplosionSetings>(HeroAttackSettings());
    // The stat is in percent: 300 triples the attack.
    settings->atk *= HeroStats().selfDestruction[0] / 100;
    settings->aoeRadius = HeroStats().selfDestruction[1];
    settings->ignoreDodge = true;
    Detonate(m_ExplosionPrefab, m_VFXExplosionPrefab, settings, Owner().Position() + Math::kUp * 0.5f, m_Shaking);

    co_await Seconds(kBusyTime);
    m_Done = true;
}

}  // namespace BW::GamePlay
