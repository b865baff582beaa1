/*
 * Pays one row of check-in rewards per game day and remembers how far the present round has come.
 * A new day clears the claimed flag, and a claim then pays the row after the last claimed one.
 * ValidateCheckin swaps a finished round for the repeating group. It also runs after a load or
 * reload and on reaching the unlock level, because a saved position may no longer fit the table.
 */
#include "data/economy/CheckinRewardsGroup.h"

#include "data/GameData.h"
#include "data/definitions/DataCollection.h"
#include "data/economy/LogicAPI.h"
#include "data/events/ProgressEvents.h"
#include "data/progress/ProgressGroup.h"

namespace BW::Data {

namespace {

constexpr int kUnlockLevel = 2;
constexpr int kRepeatingGroup = 2;

const ProgressGroup& Progress() {
    return GameData::Instance()->ProgressGroup();
}

}  // namespace

CheckinRewardsGroup::CheckinRewardsGroup(int id) : DataGroup(id) {
    EventDispatcher::AddListener<NewDayCheckinEvent>(this, [this](NewDayCheckinEvent) { OnNewDay(); });
    EventDispatcher::AddListener<PlayerLevelChangedEvent>(this,
                                                          [this](PlayerLevelChangedEvent) { OnPlayerLevelChanged(); });
}

void CheckinRewardsGroup::PostLoad() {
    DataGroup::PostLoad();
    ValidateCheckin();
}

bool CheckinRewardsGroup::IsUnlocked() const {
    return Progress().PlayerLevel() >= kUnlockLevel;
}

bool CheckinRewardsGroup::HasNewDailyReward() const {
    return IsUnlocked() && !TodayClaimed() && Progress().checkedIn;
}

Rows<CheckinRewardDefinition> CheckinRewardsGroup::GetDailyRewards() const {
    // This must stay a copy: the next line removes rows from it, and the shared catalogue has to
    // keep them.
    Rows<CheckinRewardDefinition> rows = DataCollection::Instance().checkinRewards;
    rows.RemoveIf([this](const auto& row) { return row->group != m_CurRewardsGroup.Value(); });
    return rows;
}

std::optional<RewardList> CheckinRewardsGroup::ClaimTodayReward() {
    if (!IsUnlocked() || TodayClaimed()) return std::nullopt;
    for (const Shared<CheckinRewardDefinition>& row : GetDailyRewards()) {
        // After day 3 was claimed only the row with day 4 passes; at the start of a round, 0 picks
        // day 1.
        if (row->day - 1 != LastDayClaimed()) continue;
        RewardList rewards = LogicAPI::CollectRewards(row->GetRewards());
        m_LastDayClaimed.SetValue(row->day);
        m_TodayClaimed.SetValue(true);
        GameData::Instance()->Save();
        return rewards;
    }
    return std::nullopt;
}

void CheckinRewardsGroup::ValidateCheckin() {
    const Rows<CheckinRewardDefinition> rows = GetDailyRewards();
    const bool damaged = rows.empty() || LastDayClaimed() < 0;
    // A round that has just ended stays on show until the next day.
    if (damaged || (IsUnlocked() && !TodayClaimed() && LastDayClaimed() >= rows.back()->day)) {
        // If the last row is day 7 and it was claimed yesterday, 7 >= 7 starts the repeating group
        // at 0.
        m_CurRewardsGroup.SetValue(kRepeatingGroup);
        m_LastDayClaimed.SetValue(0);
    }
}

void CheckinRewardsGroup::OnNewDay() {
    // Clear the flag first, since validation leaves a finished round alone while today counts as
    // claimed.
    m_TodayClaimed.SetValue(false);
    ValidateCheckin();
}

void CheckinRewardsGroup::OnPlayerLevelChanged() {
    if (Progress().PlayerLevel() == kUnlockLevel) ValidateCheckin();
}

}  // namespace BW::Data
