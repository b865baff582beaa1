#pragma once

#include "data/ids/PowerUpIds.h"
#include "engine/core/OrderedMap.h"
#include "framework/Namespaces.h"

namespace BW::GamePlay {

class AbilityTrigger;
class PlayerController;

/// Switches the hero's passive abilities on as they are picked, and tells them of the events that they wait for.
class PassiveAbilitiesController : public Component {
public:
    static void Describe(Fields<PassiveAbilitiesController>& fields);

    /// Sets up the ability whose object has that name, and files it. An unknown name is ignored.
    void Register(const std::string& controller, IDs::TriggerType triggerType);
    /// True when any of them did something.
    bool TriggerAbilities(IDs::TriggerType triggerType, Ref<SceneObject> target = nullptr);
    /// False when none was ever filed under the type.
    bool StopAbilities(IDs::TriggerType triggerType);
    /// True once no death ability is busy.
    bool WaitForDeathAbilities() const;

private:
    /// Without links, the hero is the one above it, and the abilities are those below it.
    void OnValidate() override;
    void File(Ref<AbilityTrigger> ability, IDs::TriggerType triggerType);
    List<Ref<AbilityTrigger>> FiledUnder(IDs::TriggerType triggerType) const;

    Ref<PlayerController> m_Owner;
    List<Ref<AbilityTrigger>> m_PassiveAbilitiesCtrl;
    OrderedMap<IDs::TriggerType, List<Ref<AbilityTrigger>>> abilitieCtrls;
};

}  // namespace BW::GamePlay
