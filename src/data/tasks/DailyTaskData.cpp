/*
 * A successful claim is saved before it is announced. Progress is announced when the task becomes
 * claimable, and TakeNotice keeps later progress from repeating it.
 */
#include "data/tasks/DailyTaskData.h"

#include "data/GameData.h"
#include "data/events/TaskEvents.h"

namespace BW::Data {

std::optional<RewardList> DailyTaskData::Claim() {
    std::optional<RewardList> rewards = TaskData::Claim();
    if (rewards) {
        GameData::Instance()->Save();
        EventDispatcher::Raise(DailyTaskFinishedEvent(this));
    }
    noticed = false;
    return rewards;
}

void DailyTaskData::OnProgressChanged() {
    if (TakeNotice()) EventDispatcher::Raise(NotifyClaimableDailyTaskEvent(this));
}

}  // namespace BW::Data
