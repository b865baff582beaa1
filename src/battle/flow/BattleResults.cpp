// The end of a run.
#include "battle/camera/CameraFollowingRig.h"
#include "battle/flow/Battle.h"
#include "battle/flow/BattleScreens.h"
#include "characters/hero/PlayerController.h"
#include "data/GameData.h"
#include "data/campaign/MapsGroup.h"
#include "data/config/LeaderboardIds.h"
#include "data/economy/CurrenciesGroup.h"
#include "data/economy/LogicAPI.h"
#include "data/events/TaskEvents.h"
#include "data/ids/IDs.h"
#include "framework/debug/Debug.h"
#include "framework/events/EventDispatcher.h"
#include "services/players/GameServices.h"

namespace BW::GamePlay {

namespace {

/// One reward for each chest, with those of a kind added up.
RewardList DrawRescueRewards(int chests) {
    // Merging keeps one entry per type and id: two draws of the same reward worth 5 and 7 leave a
    // single entry worth 12. No chests give an empty list.
    RewardList rewards;
    for (int i = 0; i < chests; ++i) {
        const RewardInfo drawn = LogicAPI::GetRandomRescueReward();
        const auto same = std::ranges::find_if(
            rewards, [&](const RewardInfo& reward) { return reward.type == drawn.type && reward.id == drawn.id; });
        if (same == rewards.end()) {
            rewards.push_back(drawn);
        } else {
            same->value += drawn.value;
        }
    }
    return rewards;
}

}  // namespace

Routine Battle::IEWin() {
    // Set before the ending starts, because `IEEndGame` reads this state to choose between victory
    // and defeat.
    SetState(BattleState::Victory);
    co_await IEForceCollectingLoots();
    // Started on its own and not awaited, so this routine finishes while the ending still runs.
    StartRoutine(IEEndGame(kEndDuration));
}

// Splits the duration around the camera change: with 4 seconds, the camera switches after 2 and
// the panel opens after another 2. Control and touches stay locked for the whole time.
Routine Battle::IEEndGame(float duration) {
    Player()->LockControl(true);
    BattleScreens::Current().SetTakesInput(false);
    FadeMusic(MUSIC_VOL_MIN, duration);
    co_await Seconds(duration / 2);

    // Read only after the first wait; any state other than Victory counts as a defeat.
    const bool victory = m_CurState == BattleState::Victory;
    CinemaCamera()->SetState(victory ? CameraFollowingRig::State::Victory : CameraFollowingRig::State::Defeat);
    co_await Seconds(duration / 2);

    // Touches must work again before either panel opens, since the player has to answer it.
    BattleScreens::Current().SetTakesInput(true);
    Player()->LockControl(false);
    if (victory) {
        SaveResults(true);
        BattleScreens::Current().ShowVictoryPanel();
    } else {
        // A defeat is saved only when the offer to revive closes unused, so a run that goes on
        // after a revival is not recorded as lost. A victory has no such offer and is saved at
        // once.
        BattleScreens::Current().ShowDefeatPanel(Bind(this, [this] { SaveResults(false); }));
    }
}

void Battle::SaveResults(bool victory) {
    const Ref<GameData> data = GameData::Instance();
    stylist.Reset();
    RecordRun(victory);
    CollectGains(victory);
    AfterGainsCollected();
    EventDispatcher::Raise(TaskReportedEvent(IDs::TASK_DIE, 0, Player()->record.deathCount));
    EventDispatcher::Raise(TaskReportedEvent(IDs::TASK_KILL_ENEMY, 0, m_BattleStats->GetCurTotalEnemiesDied()));

    // A lesson switches saving off, and the battle may end before the lesson does.
    data->EnableAutoSave(true);
    // Comes after the record, the gains and the task events, so that one save holds whatever they
    // changed.
    data->Save(true);

    // Reporting comes last and its exceptions are only logged, so a failed report cannot undo the
    // save. The first one that throws skips the reports after it.
    try {
        ReportScore(victory);
        GameServices::ReportScore(data->MapsGroup().DeathCount(), LeaderboardIds::kDeathCount);
        GameServices::ReportScore(data->MapsGroup().GetProgressScore(), LeaderboardIds::kCampaignProgress);
    } catch (const std::exception& error) {
        Debug::LogException(error);
    }
}

void Battle::CollectGains(bool victory) {
    // Each currency is rounded down by itself: 12.9 collected pays out 12.
    for (const auto& [id, amount] : m_BattleStats->GetCurrenciesCollected())
        GameData::Instance()->CurrenciesGroup().Add(id, Math::FloorToInt(amount), true);

    if (const int exp = EarnedPlayerExp(victory); exp > 0)
        LogicAPI::CollectReward(RewardInfo(IDs::REWARD_EXP, -1, static_cast<float>(exp)));

    int chests = 0;
    int plannedChests = 0;
    // Fills both counts by reference; only the first decides how many rewards are drawn.
    m_BattleStats->GetChestDrop(chests, plannedChests);
    if (chests > 0) m_BattleStats->rescueRewardsClaimed = LogicAPI::CollectRewards(DrawRescueRewards(chests));
}

}  // namespace BW::GamePlay
