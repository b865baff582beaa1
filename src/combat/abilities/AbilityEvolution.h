#pragma once

#include "combat/abilities/PassiveAbility.h"

namespace BW::GamePlay {

/// Keeps another ability in its evolved form for as long as it runs.
class AbilityEvolution : public PassiveAbility {
public:
    static void Describe(Fields<AbilityEvolution>& fields);

    void Init(Ref<PlayerController> owner, IDs::TriggerType triggerType) override;
    void Stop() override;

private:
    void OnValidate() override;

    /// Unless it is given, the sibling whose name this one's is, less "Evol".
    Ref<PassiveAbility> m_MainAbility;
};

class AbilityTriggerAuraFireEvol final : public AbilityEvolution {};
class AbilityTriggerLandMineEvol final : public AbilityEvolution {};
class AbilityTriggerMissileEvol final : public AbilityEvolution {};
class AbilityTriggerMolotovEvol final : public AbilityEvolution {};
class AbilityTriggerSkyStrikeEvol final : public AbilityEvolution {};
class AbilityTriggerSwingBladeEvol final : public AbilityEvolution {};

}  // namespace BW::GamePlay
