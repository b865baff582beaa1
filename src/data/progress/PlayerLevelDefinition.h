/*
 * Binds one level's number and its rewards, held as three lists that PlayerLevelData passes
 * together to MakeRewards.
 */
#pragma once

#include "framework/Namespaces.h"

namespace BW::Data {

/// A row of "Data/PlayerLevels": what reaching a level gives.
struct PlayerLevelDefinition {
    static void Describe(Fields<PlayerLevelDefinition>& fields) {
        fields.Add("level", &PlayerLevelDefinition::level);
        fields.Add("rewardTypes", &PlayerLevelDefinition::rewardTypes);
        fields.Add("rewardIds", &PlayerLevelDefinition::rewardIds);
        fields.Add("rewardValues", &PlayerLevelDefinition::rewardValues);
    }

    int level = 0;
    // When this is empty, PlayerLevelData::CanClaim stays false at any player level.
    List<int> rewardTypes;
    List<int> rewardIds;
    List<float> rewardValues;
};

}  // namespace BW::Data
