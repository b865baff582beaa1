/*
 * Ties an evolution to the ability that it evolves. Validation finds that ability by class name,
 * Init switches it to its evolved form, and Stop switches it back.
 */
#include "combat/abilities/AbilityEvolution.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(AbilityTriggerAuraFireEvol);
REGISTER_COMPONENT(AbilityTriggerLandMineEvol);
REGISTER_COMPONENT(AbilityTriggerMissileEvol);
REGISTER_COMPONENT(AbilityTriggerMolotovEvol);
REGISTER_COMPONENT(AbilityTriggerSkyStrikeEvol);
REGISTER_COMPONENT(AbilityTriggerSwingBladeEvol);

void AbilityEvolution::Describe(Fields<AbilityEvolution>& fields) {
    // PassiveAbility describes no fields of its own, so the base named here is the class above it.
    fields.Base<AbilityTrigger>();
    fields.Add("m_MainAbility", &AbilityEvolution::m_MainAbility);
}

void AbilityEvolution::OnValidate() {
    PassiveAbility::OnValidate();
    if (m_MainAbility) return;
    for (const Ref<PassiveAbility>& sibling : Owner().Parent()->GetComponentsInChildren<PassiveAbility>()) {
        // AbilityTriggerAuraFireEvol, for example, matches a sibling of type
        // AbilityTriggerAuraFire.
        if (sibling->Type().name + "Evol" == Type().name) m_MainAbility = sibling;
    }
    if (!m_MainAbility) throw ContentError("there is no ability to evolve");
}

void AbilityEvolution::Init(Ref<PlayerController> owner, IDs::TriggerType triggerType) {
    PassiveAbility::Init(owner, triggerType);
    m_MainAbility->Evol(true);
}

void AbilityEvolution::Stop() {
    PassiveAbility::Stop();
    // Stop also runs when the object is disabled, so the link is checked here, though not in Init.
    if (m_MainAbility) m_MainAbility->Evol(false);
}

}  // namespace BW::GamePlay
