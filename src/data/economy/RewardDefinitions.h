#pragma once

#include "data/economy/RewardInfo.h"

namespace BW::Data {

/// The three parallel reward columns that many definitions have.
struct RewardsCollection {
    static void Describe(Fields<RewardsCollection>& fields) {
        fields.Add("rewardTypes", &RewardsCollection::rewardTypes);
        fields.Add("rewardIds", &RewardsCollection::rewardIds);
        fields.Add("rewardValues", &RewardsCollection::rewardValues);
    }

    RewardList GetRewardsInfo() const { return MakeRewards(rewardTypes, rewardIds, rewardValues); }

    List<int> rewardTypes;
    /// May be left out.
    List<int> rewardIds;
    List<int> rewardValues;
};

/// A row of "Data/FreeRewards": one rung of the ladder of free gifts.
struct FreeRewardDefinition {
    static void Describe(Fields<FreeRewardDefinition>& fields) {
        fields.Add("id", &FreeRewardDefinition::id);
        fields.Add("rewardType", &FreeRewardDefinition::rewardType);
        fields.Add("rewardId", &FreeRewardDefinition::rewardId);
        fields.Add("rewardValue", &FreeRewardDefinition::rewardValue);
    }

    RewardInfo GetRewardInfo() const { return {rewardType, rewardId, static_cast<float>(rewardValue)}; }

    int id = 0;
    int rewardType = 0;
    int rewardId = 0;
    int rewardValue = 0;
};

/// A row of "Data/SecretDropRates": a gift that a battle may give.
struct SecretDropRateDefinition {
    static void Describe(Fields<SecretDropRateDefinition>& fields) {
        fields.Add("rewardType", &SecretDropRateDefinition::rewardType);
        fields.Add("rewardId", &SecretDropRateDefinition::rewardId);
        fields.Add("rewardValue", &SecretDropRateDefinition::rewardValue);
        fields.Add("rate", &SecretDropRateDefinition::rate);
    }

    RewardInfo GetReward() const { return {rewardType, rewardId, static_cast<float>(rewardValue)}; }

    int rewardType = 0;
    int rewardId = 0;
    int rewardValue = 0;
    /// Its weight in the draw.
    int rate = 0;
};

}  // namespace BW::Data
