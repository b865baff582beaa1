#pragma once

#include "combat/abilities/PassiveAbility.h"
#include "framework/timers/MiscTimer.h"

namespace BW::GamePlay {

/// Attack that builds up while the hero stands still, and is lost at the first step.
class AbilityTriggerSteady final : public PassiveAbility {
public:
    void Init(Ref<PlayerController> owner, IDs::TriggerType triggerType) override;
    bool Trigger(Ref<SceneObject> target) override;

private:
    void OnUpdate() override;

    void AddStack();
    void DropStacks();

    /// Percent for each stack, seconds for each, and the most percent.
    float m_AtkTotalInc = 0;
    float m_Interval = 0;
    float m_AtkIncCap = 0;

    int m_Stack = 0;
    MiscTimer m_StackTimer;
    bool m_ReachedMax = false;
};

}  // namespace BW::GamePlay
