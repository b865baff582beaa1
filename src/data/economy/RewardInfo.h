#pragma once

#include <string>

#include "framework/Namespaces.h"

namespace Engine {
class Sprite;
}

namespace BW::Data {

/// One thing that the player is given. LogicAPI::CollectReward grants it.
struct RewardInfo {
    static void Describe(Fields<RewardInfo>& fields) {
        fields.Add("type", &RewardInfo::type);
        fields.Add("id", &RewardInfo::id);
        fields.Add("value", &RewardInfo::value);
        fields.Add("rarity", &RewardInfo::rarity);
    }

    RewardInfo() = default;
    /// A coin pack becomes plain gold here, priced at the player's present level.
    RewardInfo(int type, int id, float value, int rarity = 0);

    /// Does nothing unless it is a coin pack.
    void TurnPackIntoGold();

    Asset<Sprite> Icon() const;
    std::string Name() const;

    bool operator==(const RewardInfo&) const = default;

    /// One of IDs::REWARD_*.
    int type = 0;
    /// Which currency or chest. For a coin pack, the rule of LogicAPI::GetCoinPackLevel.
    int id = 0;
    float value = 0;
    /// For display; 0 when it has none.
    int rarity = 0;
};

using RewardList = List<RewardInfo>;

/// One reward for each type of three parallel columns. Without `ids`, every id is 0.
/// An entry that another column is too short for is logged and left out.
RewardList MakeRewards(const List<int>& types, const List<int>& ids, const List<float>& values);

inline RewardList MakeRewards(const List<int>& types, const List<int>& ids, const List<int>& values) {
    return MakeRewards(types, ids, List<float>(values.begin(), values.end()));
}

}  // namespace BW::Data
