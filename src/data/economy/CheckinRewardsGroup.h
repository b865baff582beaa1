#pragma once

#include "data/economy/CheckinRewardDefinition.h"
#include "data/save/DataGroup.h"
#include "data/save/fields/ValueData.h"

namespace BW::Data {

/// The daily check-in: one row of rewards for each game day on which the player comes, however far apart.
class CheckinRewardsGroup : public DataGroup {
public:
    explicit CheckinRewardsGroup(int id);

    bool IsUnlocked() const;
    bool TodayClaimed() const { return m_TodayClaimed.Value(); }
    /// 0 at the start of a round.
    int LastDayClaimed() const { return m_LastDayClaimed.Value(); }
    /// Also waits for the server to have told which day it is.
    bool HasNewDailyReward() const;

    /// The rows of the present round.
    List<Shared<CheckinRewardDefinition>> GetDailyRewards() const;
    /// None when it is locked, or was claimed today.
    std::optional<RewardList> ClaimTodayReward();

    void PostLoad() override;
    void PostReload() override { ValidateCheckin(); }

private:
    void ValidateCheckin();
    void OnNewDay();
    void OnPlayerLevelChanged();

    IntegerData& m_CurRewardsGroup = AddData<IntegerData>(0, 1);
    BoolData& m_TodayClaimed = AddData<BoolData>(1);
    IntegerData& m_LastDayClaimed = AddData<IntegerData>(2);
};

}  // namespace BW::Data
