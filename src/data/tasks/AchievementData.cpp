/*
 * Completes the claim of an achievement, and announces one when its progress changes and
 * TakeNotice agrees.
 */
#include "data/tasks/AchievementData.h"

#include "data/GameData.h"
#include "data/events/TaskEvents.h"
#include "data/tasks/TasksGroup.h"

namespace BW::Data {

std::optional<RewardList> AchievementData::Claim() {
    std::optional<RewardList> rewards = TaskData::Claim();
    // A refused claim ends here, with nothing refreshed, saved or raised, and `noticed` left as it
    // was.
    if (!rewards) return std::nullopt;
    GameData& game = *GameData::Instance();
    game.TasksGroup().RefreshAchievements(baseData.group);
    game.Save();
    EventDispatcher::Raise(AchievementFinishedEvent(this));
    noticed = false;
    return rewards;
}

void AchievementData::OnProgressChanged() {
    if (TakeNotice()) EventDispatcher::Raise(NotifyClaimableAchievementEvent(this));
}

}  // namespace BW::Data
