#pragma once

#include <optional>

#include "data/economy/RewardInfo.h"
#include "data/powerups/MinorPowerUpDefinition.h"

namespace BW::GamePlay {

/// What a card of the pick after a secret holds: a gift, or else a minor power-up.
struct CardPrize {
    std::optional<RewardInfo> rewardInfo;
    Shared<MinorPowerUpDefinition> minorPowerUp;
};

}  // namespace BW::GamePlay
