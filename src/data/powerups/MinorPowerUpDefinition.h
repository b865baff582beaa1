#pragma once

#include "data/powerups/AbilityDefinition.h"

namespace Engine {
class Sprite;
}

namespace BW::Data {

/// A row of "Data/PassiveAbilityMinor": a small boost to a power-up that the hero holds.
struct MinorPowerUpDefinition : AbilityDefinition {
    static void Describe(Fields<MinorPowerUpDefinition>& fields);

    Asset<Sprite> Icon() const;
    std::string GetLocalizedDescription() const override;

    /// The id of that power-up.
    int pairId = 0;
};

}  // namespace BW::Data
