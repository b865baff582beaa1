#pragma once

#include "combat/abilities/PassiveAbility.h"

namespace BW::GamePlay {

class ExplosionTrapController;

/// Lays mines where the hero stands. Evolved, each goes off twice.
class AbilityTriggerLandMine final : public PassiveAbility {
public:
    static void Describe(Fields<AbilityTriggerLandMine>& fields);

    void Init(Ref<PlayerController> owner, IDs::TriggerType triggerType) override;
    void Evol(bool evolved) override;

private:
    void OnEnable() override { StartRoutine(IELayMines()); }

    Routine IELayMines();
    void LayMine();
    int BlastsOfAMine() const { return m_Evoled ? 2 : 1; }

    Ref<ExplosionTrapController> m_Mine;

    /// How many may lie at once.
    float m_TotalMines = 0;
    float m_AtkMultiplier = 0;
    float m_Cooldown = 0;
    float m_AoeRange = 0;
    List<Ref<ExplosionTrapController>> m_CurrentMines;
};

}  // namespace BW::GamePlay
