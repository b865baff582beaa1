/*
 * Finds the definition of an earned time chest and rolls its contents, pricing coin packs at the
 * level stored in the chest, not at the player's present one.
 */
#include "data/economy/TimeGiftData.h"

#include "data/definitions/DataCollection.h"
#include "data/economy/LogicAPI.h"
#include "data/ids/IDs.h"
#include "engine/math/Random.h"

namespace BW::Data {

const TimeGiftDefinition& TimeGiftData::Definition() const {
    // Dereferenced at once, so chestId must name an existing kind.
    return *DataCollection::Instance().GetTimeChest(chestId);
}

RewardList TimeGiftData::GetRewards() const {
    const TimeGiftDefinition& kind = Definition();
    const auto gold = [this](int packs) { return LogicAPI::GetCoinPackValue(static_cast<float>(packs), level); };

    RewardList rewards;
    for (int i = 0; i < kind.rewardTypes.Count(); ++i) {
        const int least = kind.rewardValuesMin[i];
        const int most = kind.rewardValuesMax[i];
        if (kind.rewardTypes[i] == IDs::REWARD_G_COIN_PACK) {
            // Already typed as currency, so the RewardInfo constructor does not price it a second
            // time.
            rewards.emplace_back(IDs::REWARD_CURRENCY, IDs::CURRENCY_G_COIN, Random::Range(gold(least), gold(most)));
        } else {
            // The added 1 lets the greatest amount itself be drawn.
            rewards.emplace_back(kind.rewardTypes[i], kind.rewardIds[i], Random::Range(least, most + 1));
        }
    }
    return rewards;
}

}  // namespace BW::Data
