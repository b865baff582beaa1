/*
 * Keeps the hero's abilities in lists by trigger type and passes events on to them. Register
 * initialises an ability and files it; TriggerAbilities and StopAbilities then reach only what was
 * filed under their type. Nothing is taken off a list, so a stopped ability stays filed.
 */
#include "combat/abilities/PassiveAbilitiesController.h"

#include "characters/hero/PlayerController.h"
#include "combat/abilities/AbilityTrigger.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(PassiveAbilitiesController);

void PassiveAbilitiesController::Describe(Fields<PassiveAbilitiesController>& fields) {
    fields.Add("m_Owner", &PassiveAbilitiesController::m_Owner);
    fields.Add("m_PassiveAbilitiesCtrl", &PassiveAbilitiesController::m_PassiveAbilitiesCtrl);
}

void PassiveAbilitiesController::OnValidate() {
    if (!m_Owner) m_Owner = Owner().GetComponentInParent<PlayerController>();
    if (m_PassiveAbilitiesCtrl.empty()) m_PassiveAbilitiesCtrl = Owner().GetComponentsInChildren<AbilityTrigger>();
}

void PassiveAbilitiesController::Register(const std::string& controller, IDs::TriggerType triggerType) {
    for (const Ref<AbilityTrigger>& ability : m_PassiveAbilitiesCtrl) {
        if (ability->Name() == controller) File(ability, triggerType);
        // This runs for every ability, not just the named one, so those not yet initialised are
        // switched off. It must follow File, whose Init sets the flag that it reads.
        ability->Owner().SetActive(ability->Initialized());
    }
}

// Init comes first because Trigger may need the hero that it stores. An automatic ability is
// triggered at every registration, but the list takes it only once, so a second pick doesn't make
// it act twice for one event.
void PassiveAbilitiesController::File(Ref<AbilityTrigger> ability, IDs::TriggerType triggerType) {
    ability->Init(m_Owner, triggerType);
    if (triggerType == IDs::trAuto) ability->Trigger(nullptr);
    List<Ref<AbilityTrigger>>& filed = abilitieCtrls[triggerType];
    if (!filed.Contains(ability)) filed.push_back(ability);
    // If the charge is already full, the ability acts now rather than waiting for the next full
    // charge.
    if (triggerType == IDs::trByFullCharge && m_Owner->IsFullCharge()) ability->Trigger(nullptr);
}

List<Ref<AbilityTrigger>> PassiveAbilitiesController::FiledUnder(IDs::TriggerType triggerType) const {
    return abilitieCtrls.ValueOr(triggerType, {});
}

bool PassiveAbilitiesController::TriggerAbilities(IDs::TriggerType triggerType, Ref<SceneObject> target) {
    bool acted = false;
    // The compound assignment doesn't short-circuit, so the remaining abilities still run after
    // one has acted.
    for (const Ref<AbilityTrigger>& ability : FiledUnder(triggerType)) acted |= ability->Trigger(target);
    return acted;
}

bool PassiveAbilitiesController::StopAbilities(IDs::TriggerType triggerType) {
    for (const Ref<AbilityTrigger>& ability : FiledUnder(triggerType)) ability->Stop();
    return abilitieCtrls.Contains(triggerType);
}

bool PassiveAbilitiesController::WaitForDeathAbilities() const {
    // With no death ability filed this is true at once, so nothing waits.
    return std::ranges::all_of(FiledUnder(IDs::trByDeath), [](Ref<AbilityTrigger> ability) { return ability->Done(); });
}

}  // namespace BW::GamePlay
