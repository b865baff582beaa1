/*
 * Finds an area's map and neighbours and grants its rewards, going from the saved area to its map
 * through GameData, which must be initialised by then.
 */
#include "data/campaign/AreaData.h"

#include "data/GameData.h"
#include "data/campaign/MapsGroup.h"
#include "data/economy/LogicAPI.h"

namespace BW::Data {

Ref<MapData> AreaData::GetMapData() const {
    if (!m_MapData) m_MapData = GameData::Instance()->MapsGroup().GetMap(definition->mapId);
    return m_MapData;
}

Ref<AreaData> AreaData::GetNextArea() const {
    return GetMapData()->GetNextArea(*this, m_HardMode);
}

Ref<AreaData> AreaData::GetPrevArea() const {
    return GetMapData()->GetPrevArea(*this, m_HardMode);
}

RewardList AreaData::GetRewards() const {
    RewardList rewards = MakeRewards(definition->rewardTypes, definition->rewardIds, definition->rewardValues);
    // Entries of type 0 are dropped: types 0 and 2 leave one reward.
    rewards.RemoveIf([](const RewardInfo& reward) { return reward.type == 0; });
    return rewards;
}

std::optional<RewardList> AreaData::ClaimRewards() {
    if (!CanClaimRewards()) return std::nullopt;
    // Marked before the grant, so that a second claim during it finds nothing left.
    m_Claimed.SetValue(true);
    return LogicAPI::CollectRewards(GetRewards(), true);
}

}  // namespace BW::Data
