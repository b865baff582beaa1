#pragma once

#include "data/economy/RewardInfo.h"
#include "data/progress/PlayerLevelDefinition.h"
#include "data/save/DataGroup.h"
#include "data/save/fields/ValueData.h"

namespace BW::Data {

/// Whether the rewards of one player level, which is its id, have been claimed.
class PlayerLevelData : public DataGroup {
public:
    explicit PlayerLevelData(const PlayerLevelDefinition& definition)
        : DataGroup(definition.level), m_Definition(definition) {}

    bool CanClaim() const;
    /// Empty when they cannot be claimed.
    RewardList ClaimRewards();

private:
    const PlayerLevelDefinition& m_Definition;
    BoolData& m_Claimed = AddData<BoolData>(1);
};

}  // namespace BW::Data
