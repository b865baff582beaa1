#include "data/progress/PlayerLevelData.h"

#include "data/GameData.h"
#include "data/economy/LogicAPI.h"
#include "data/progress/ProgressGroup.h"

namespace BW::Data {

bool PlayerLevelData::CanClaim() const {
    return !m_Claimed.Value() && !m_Definition.rewardTypes.empty() &&
           GameData::Instance()->ProgressGroup().PlayerLevel() >= m_Definition.level;
}

RewardList PlayerLevelData::ClaimRewards() {
    if (!CanClaim()) return {};
    // First, since experience among the rewards may bring a listener back here.
    m_Claimed.SetValue(true);
    return LogicAPI::CollectRewards(
        MakeRewards(m_Definition.rewardTypes, m_Definition.rewardIds, m_Definition.rewardValues));
}

}  // namespace BW::Data
