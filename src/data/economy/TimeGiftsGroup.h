#pragma once

#include "data/economy/TimeGiftData.h"
#include "data/save/fields/ListData.h"
#include "data/timers/TimerTask.h"

namespace BW::Data {

/// The queue of time chests, which campaign runs earn and which open one after another.
class TimeGiftsGroup : public DataGroup {
public:
    static constexpr int MAX_GIFT = 3;
    /// Seconds for which the first chest stays shut.
    static constexpr int DURATION = 7200;

    explicit TimeGiftsGroup(int id);

    /// Earns a chest for a run that got that far, in percent. Empty when that is not far enough.
    Shared<TimeGiftData> ActiveRandomTimeGift(float battleProgress, int mapId);

    const List<Shared<TimeGiftData>>& GetActiveTimeGifts() const { return m_ActiveRewards.Values(); }
    /// Of the first chest.
    float RemainSeconds() const { return static_cast<float>(m_ActiveTime.RemainSeconds()); }

    /// Marks the first chest as ready, and has that saved.
    void MarkFirstAvailable();

    /// Opens a queued chest or the held-aside one, ready or not. Any other gives nothing.
    RewardList ClaimRewards(Shared<TimeGiftData> data);
    /// Leaves the indexes and the countdown as they are.
    void RemoveReward(int index) { m_ActiveRewards.RemoveAt(index); }

    void PostLoad() override;
    void PostReload() override { ResumeQueue(); }

    /// A chest earned while the queue was full. It is offered once and not saved; whoever offers it clears it.
    Shared<TimeGiftData> tempTimeChestData;

private:
    void ResumeQueue();
    void Reindex();

    ListData<Shared<TimeGiftData>>& m_ActiveRewards = AddData<ListData<Shared<TimeGiftData>>>(0);
    TimerTask& m_ActiveTime = AddData<TimerTask>(1);
};

}  // namespace BW::Data
