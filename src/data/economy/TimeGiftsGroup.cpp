/*
 * Runs a short queue of earned chests with a single countdown, which belongs to whichever chest is
 * in front. A run's progress picks the kind, and the new chest joins the queue or, when that is
 * full, is held aside. The end of the countdown marks the front chest as available; claiming that
 * chest hands the countdown to the next one. Earning, claiming and loading all renumber the queue
 * afterwards.
 */
#include "data/economy/TimeGiftsGroup.h"

#include "data/GameData.h"
#include "data/definitions/DataCollection.h"
#include "data/economy/LogicAPI.h"
#include "data/events/ProgressEvents.h"
#include "framework/math/Randomize.h"

namespace BW::Data {

namespace {

// A chest from map 4 is priced at level 10.
constexpr float kLevelsPerMap = 2.5f;

/// One of the kinds of the highest order that the run has reached; empty when it has reached none.
Shared<TimeGiftDefinition> DrawKind(float battleProgress) {
    Rows<TimeGiftDefinition> kinds = DataCollection::Instance().timeChests;
    int threshold = 0;
    for (const auto& kind : kinds) {
        // With progress 60, orders 0 and 1 are reached, the threshold becomes 45 and only kinds of
        // order 1 stay in the draw.
        if (kind->ProgressRequired() <= battleProgress) threshold = std::max(threshold, kind->ProgressRequired());
    }
    kinds.RemoveIf([threshold](const auto& kind) { return kind->ProgressRequired() != threshold; });

    List<int> weights;
    for (const auto& kind : kinds) weights.push_back(kind->rate);
    return kinds.empty() ? nullptr : kinds[Randomize::GetRandomIndexOfChances(weights)];
}

}  // namespace

TimeGiftsGroup::TimeGiftsGroup(int id) : DataGroup(id) {
    m_ActiveTime.SetOnComplete([this](TimerTask&, std::int64_t) { MarkFirstAvailable(); });
}

void TimeGiftsGroup::PostLoad() {
    DataGroup::PostLoad();
    ResumeQueue();
}

void TimeGiftsGroup::ResumeQueue() {
    const int kindCount = DataCollection::Instance().timeChests.Count();
    // TimeGiftData::Definition dereferences its row, so chests of a kind that does not exist must
    // go before anything asks for their contents.
    m_ActiveRewards.RemoveIf([&](const auto& chest) { return chest->chestId < 1 || chest->chestId > kindCount; });
    Reindex();

    const bool anyReady = std::ranges::any_of(GetActiveTimeGifts(), &TimeGiftData::available);
    // A countdown that is already running is left alone; starting it here would give the player
    // the full wait again after each load.
    if (m_ActiveRewards.Count() > 0 && !anyReady && !m_ActiveTime.IsRunning()) m_ActiveTime.Start(DURATION);
}

void TimeGiftsGroup::Reindex() {
    for (int i = 0; i < m_ActiveRewards.Count(); ++i) {
        // Marks a change only when an index really moved, so a queue that is in order stays
        // unmarked.
        if (std::exchange(m_ActiveRewards[i]->index, i) != i) m_ActiveRewards.MarkChange();
    }
}

Shared<TimeGiftData> TimeGiftsGroup::ActiveRandomTimeGift(float battleProgress, int mapId) {
    const Shared<TimeGiftDefinition> kind = DrawKind(battleProgress);
    if (!kind) return nullptr;

    auto chest = MakeShared<TimeGiftData>(kind->id, Math::RoundToInt(static_cast<float>(mapId) * kLevelsPerMap));
    if (m_ActiveRewards.Count() >= MAX_GIFT) {
        chest->index = TimeGiftData::kHeldAside;
        return tempTimeChestData = chest;
    }
    m_ActiveRewards.Add(chest);
    Reindex();
    // Index 0 means that the queue was empty. For a later chest, a start would reset the countdown
    // of the one in front.
    if (chest->index == 0) m_ActiveTime.Start(DURATION);
    return chest;
}

void TimeGiftsGroup::MarkFirstAvailable() {
    // The exchange sets the flag and yields its old value, so a chest that was ready already
    // causes no second save.
    if (m_ActiveRewards.Count() == 0 || std::exchange(m_ActiveRewards[0]->available, true)) return;
    m_ActiveRewards.MarkChange();
    GameData::Instance()->Save();
}

RewardList TimeGiftsGroup::ClaimRewards(Shared<TimeGiftData> data) {
    const int position = GetActiveTimeGifts().IndexOf(data);
    // The null test is needed because tempTimeChestData may be empty too, and a null argument
    // would then match it.
    if (position < 0 && (!data || data != tempTimeChestData)) return {};

    RewardList rewards = LogicAPI::CollectRewards(data->GetRewards(), false);
    if (position >= 0) {
        m_ActiveRewards.RemoveAt(position);
        Reindex();
    }
    // Only a chest that has just come to the front starts a countdown: one that is ready stays ready.
    if (position == 0) {
        m_ActiveTime.Stop();
        if (m_ActiveRewards.Count() > 0) m_ActiveTime.Start(DURATION);
    }
    GameData::Instance()->Save();
    EventDispatcher::Raise(ClaimTimeChestEvent{});
    return rewards;
}

}  // namespace BW::Data
