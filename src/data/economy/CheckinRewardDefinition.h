#pragma once

#include "data/economy/RewardDefinitions.h"

namespace BW::Data {

/// A row of "Data/CheckinRewards": what one day of a round gives.
struct CheckinRewardDefinition : RewardsCollection {
    static void Describe(Fields<CheckinRewardDefinition>& fields) {
        fields.Base<RewardsCollection>();
        fields.Add("id", &CheckinRewardDefinition::id);
        fields.Add("day", &CheckinRewardDefinition::day);
        fields.Add("group", &CheckinRewardDefinition::group);
    }

    RewardList GetRewards() const { return GetRewardsInfo(); }

    int id = 0;
    /// From 1, within its group.
    int day = 0;
    /// 1 for the first round, 2 for all later ones.
    int group = 0;
};

}  // namespace BW::Data
