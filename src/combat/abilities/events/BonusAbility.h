#pragma once

#include "combat/abilities/PassiveAbility.h"

namespace BW::GamePlay {

/// An ability that grants the hero modifiers when it is triggered, even while it is stopped, and takes them back
/// when it is stopped.
class BonusAbility : public PassiveAbility {
public:
    bool Trigger(Ref<SceneObject> target) final;
    void Stop() final;

protected:
    struct Bonus {
        /// The stat that earns it, and the one that it raises.
        int source;
        int mod;
        float value;

        /// Without one it lasts until it is taken back.
        std::optional<float> seconds;
    };

    /// Those that the hero's stats earn now.
    virtual List<Bonus> Bonuses() const = 0;

private:
    /// The source and the stat of each.
    List<std::pair<int, int>> m_Granted;
};

/// Speed, dodging and invincibility when a reload starts.
class AbilityTriggerReloading final : public BonusAbility {
    List<Bonus> Bonuses() const override;
};

/// Attack when a reload is complete.
class AbilityTriggerFullReloading final : public BonusAbility {
    List<Bonus> Bonuses() const override;
};

/// Bonuses while a skill is fully charged.
class AbilityTriggerFullCharge final : public BonusAbility {
    List<Bonus> Bonuses() const override;
};

}  // namespace BW::GamePlay
