#pragma once

#include "data/economy/RewardInfo.h"

namespace BW::Data {

/// The formulas of the economy, and the one place where rewards are granted.
class LogicAPI {
public:
    /// Experience from that level to the next.
    static int GetRequiredExp(int level);

    // Prices in gold.
    static int GetUpTalentCost(int talentLevel);
    static int GetRerollPerkCost();
    static int GetCoinForUpgradeWeapon(int level, int rarity = 0);

    /// The parts, by currency id, that raise an item of that rarity by a rank. Empty for the highest.
    static OrderedMap<int, int> GetRankUpCost(int rarity);

    static int GetCoinPackValue(float multiplier, int level);
    /// The level at which a coin pack is priced: its id when that is positive, else that far above the player's.
    static int GetCoinPackLevel(int packId);

    // What an enemy of that level drops.
    static float CalcDroppedGoldValue(float droppedGoldValue, int level);
    static float CalcDroppedExpValue(float droppedExpValue, int level);
    static float CalcDroppedGemValue(float droppedGemValue, int level);

    /// These give what was granted, which leaves out rewards of an unknown type.
    static RewardList CollectReward(RewardInfo& reward, bool addToTask = true);
    static RewardList CollectReward(RewardInfo&& reward, bool addToTask = true) {
        return CollectReward(reward, addToTask);
    }
    static RewardList CollectRewards(RewardList rewards, bool addToTask = true);

    static RewardInfo GetRandomRescueReward();

    /// Whether the last probe got through, and the device still has a network.
    static bool HasInternet();
    /// Starts a probe, and does not wait for it.
    static void CheckInternetConnection();
};

}  // namespace BW::Data
