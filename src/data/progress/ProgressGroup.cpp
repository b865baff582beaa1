/*
 * Keeps the player's level in step with the experience earned and runs the daily check-in.
 * AddPlayerExp compares the total experience with the summed level costs, saves, and then reports
 * any gain; level rewards are claimed separately, one row per call. Checkin waits for the server's
 * time if need be, then RunCheckin starts a new day unless the day timer is still running.
 */
#include "data/progress/ProgressGroup.h"

#include <climits>

#include "data/GameData.h"
#include "data/definitions/DataCollection.h"
#include "data/economy/LogicAPI.h"
#include "data/events/ProgressEvents.h"
#include "data/ids/Constants.h"
#include "data/progress/PlayerLevelData.h"
#include "data/timers/TimerTaskManager.h"
#include "engine/core/Strings.h"
#include "services/analytics/QBackendAnalytics.h"
#include "services/analytics/QCrashReport.h"

namespace BW::Data {

namespace {

/// More than any experience can reach. Only a damaged save holds a higher level.
constexpr int kHighestLevel = 999;

// Sums the costs of levels 1 to toLevel, in 64 bits because the sum may outgrow an int. For level
// 0 it gives 0, which GetLevelUpProgress needs at level 1.
std::int64_t TotalExp(int toLevel) {
    std::int64_t total = 0;
    for (int level = 1; level <= std::min(toLevel, kHighestLevel); ++level) total += LogicAPI::GetRequiredExp(level);
    return total;
}

int Saturated(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

}  // namespace

ProgressGroup::ProgressGroup(int id) : DataGroup(id) {
    for (const auto& level : DataCollection::Instance().playerLevels) {
        m_PlayerLevelsGroup.AddData<PlayerLevelData>(*level);
    }
}

// The level is put right while loading, as the groups before this one already ask for it when they post-load.
void ProgressGroup::Load(std::string_view baseKey, const std::string& saverIdString) {
    // The saved level has to be read first, or it would overwrite the repaired one.
    DataGroup::Load(baseKey, saverIdString);
    RepairLevel();
}

void ProgressGroup::Reload() {
    DataGroup::Reload();
    RepairLevel();
}

void ProgressGroup::RepairLevel() {
    // A stored 0 becomes 1 and 1500 becomes 999.
    m_PlayerLevel.SetValue(std::clamp(PlayerLevel(), 1, kHighestLevel));
}

void ProgressGroup::AddPlayerExp(int amount) {
    if (amount == 0) return;
    m_PlayerExp.Add(amount);
    EventDispatcher::Raise(PlayerExpChangedEvent{});

    // One grant can pass several levels. If levels 1 and 2 cost 100 and 150, a player at level 1
    // who reaches 260 passes 100 and then 250, and ends at level 3 with a gain of 2. A negative
    // amount does not lower the level.
    const int levelBefore = PlayerLevel();
    while (PlayerExp() >= TotalExp(PlayerLevel())) m_PlayerLevel.Add(1);
    GameData::Instance()->Save();
    if (PlayerLevel() > levelBefore) ReportLevelUp(PlayerLevel() - levelBefore);
}

void ProgressGroup::ReportLevelUp(int levelsGained) const {
    using namespace Constants;
    EventDispatcher::Raise(PlayerLevelChangedEvent{});
    QBackendAnalytics::LogEvent(EVENT_PLAYER_LEVEL_UP, PARAM_VALUE, levelsGained);
    if (!Passed2Days()) QBackendAnalytics::LogEvent(EVENT_DAY_0_2_PLAYER_LEVEL_UP, PARAM_VALUE, levelsGained);
    QBackendAnalytics::SetUserProperty(PROPERTY_PLAYER_LEVEL, ToText(PlayerLevel()));
    QCrashReport::SetCustomKey(PROPERTY_PLAYER_LEVEL, ToText(PlayerLevel()));
}

void ProgressGroup::ResetLevel() {
    m_PlayerLevel.Reset();
    m_PlayerExp.Reset();
    GameData::Instance()->Save();
    EventDispatcher::Raise(PlayerLevelChangedEvent{});
}

int ProgressGroup::GetExpRequiredForNextLevel() const {
    // With costs of 100 and 150, a player at level 2 with 120 experience lacks 250 - 120 = 130.
    return Saturated(TotalExp(PlayerLevel()) - PlayerExp());
}

int ProgressGroup::GetTotalExpRequiredForNextLevel(int toLevel) {
    return Saturated(TotalExp(toLevel));
}

float ProgressGroup::GetLevelUpProgress() const {
    // Experience is never reset on a level-up, so the cost of earlier levels comes off first: at
    // level 2 with 120 experience, 20 of 150 are earned.
    const std::int64_t earned = PlayerExp() - TotalExp(PlayerLevel() - 1);
    return static_cast<float>(earned) / static_cast<float>(LogicAPI::GetRequiredExp(PlayerLevel()));
}

bool ProgressGroup::HasNewLevelRewards() const {
    return std::ranges::any_of(m_PlayerLevelsGroup.ChildrenOf<PlayerLevelData>(), &PlayerLevelData::CanClaim);
}

std::optional<RewardList> ProgressGroup::ClaimNewLevelRewards(int& level) {
    level = 0;
    for (const Ref<PlayerLevelData> row : m_PlayerLevelsGroup.ChildrenOf<PlayerLevelData>()) {
        RewardList rewards = row->ClaimRewards();
        // An empty result means that this row was not due. The first row that pays ends the
        // search, so further levels take further calls.
        if (rewards.empty()) continue;
        level = row->Id();
        GameData::Instance()->Save();
        return rewards;
    }
    return std::nullopt;
}

void ProgressGroup::Checkin() {
    TimerTaskManager& clock = TimerTaskManager::Instance();
    if (clock.TimeServerFetched()) return RunCheckin();
    // Removing the old subscription first keeps repeated calls from checking in more than once per
    // answer.
    clock.OnFetched.RemoveAll(this);
    clock.OnFetched.Add(this, &ProgressGroup::OnTimeFetched);
    // A request that failed earlier is repeated only while some timer runs.
    clock.SyncTimers();
}

void ProgressGroup::OnTimeFetched(bool success) {
    // The subscription stays after a failure, so a later success still checks in.
    if (!success) return;
    TimerTaskManager::Instance().OnFetched.RemoveAll(this);
    RunCheckin();
}

void ProgressGroup::RunCheckin() {
    checkedIn = true;
    // Also for a timer that is running: it may be yesterday's, and about to learn of the night that has passed.
    m_DayTimer.SetOnComplete([this](TimerTask&, std::int64_t) { StartNewDay(); });
    // A timer still running means that its day has already been counted; its completion then
    // starts the next one.
    if (!m_DayTimer.IsRunning()) StartNewDay();
    // Written once and then kept, as Passed2Days measures from it.
    if (m_FirstDay.IsNullOrEmpty()) m_FirstDay.SetValue(TimerTaskManager::Instance().GetNow());
}

void ProgressGroup::StartNewDay() {
    const TimerTaskManager& clock = TimerTaskManager::Instance();
    m_CheckinCount.Add(1);
    // Rounded up: a timer that ended just before midnight would start one day then, and another after it.
    m_DayTimer.Start(Math::CeilToInt(clock.GetSecondsTillMidNight()));
    m_LastDayCheckin.SetValue(clock.GetNow().Date());
    // Checkin reaches this point only with the server's time, but the timer's completion can come
    // without it.
    m_CheckinOnline.SetValue(clock.TimeServerFetched());
    GameData::Instance()->Save();
    EventDispatcher::Raise(NewDayCheckinEvent{});
}

bool ProgressGroup::Passed2Days() const {
    const std::optional<DateTime> firstDay = m_FirstDay.Value();
    // With no first day recorded this is false, so ReportLevelUp also sends the early level-up
    // event.
    return firstDay && (TimerTaskManager::Instance().GetNow() - *firstDay).Days() >= 2;
}

}  // namespace BW::Data
