/*
 * Opens chests: an opening grants the chest's fixed rewards and then a number of weighted draws of
 * parts. Buying and stock are left to the base class, which calls ClaimRewards and saves
 * afterwards, so the opening counter that the draws change is saved together with the rewards.
 * That counter decides when a guaranteed row is favoured.
 */
#include "data/shop/ChestData.h"

#include "data/definitions/DataCollection.h"
#include "data/economy/LogicAPI.h"
#include "data/events/TaskEvents.h"
#include "data/ids/Constants.h"
#include "data/ids/IDs.h"
#include "engine/math/Random.h"
#include "framework/math/Randomize.h"
#include "services/analytics/QBackendAnalytics.h"

namespace BW::Data {

namespace {

/// The weight of a guaranteed row once it is due.
constexpr int kBoostedChance = 10000;
constexpr int kChestsInBundle = 8;

// The first guaranteed row takes the boost and uses up the flag; later guaranteed rows keep their
// own weight. The boost is a weight and not a certainty: against other rows of 90 in total it wins
// 10000 times in 10090.
const ChestReward& DrawRow(const Rows<ChestReward>& rows, bool boosted) {
    List<int> weights;
    for (const Shared<ChestReward>& row : rows) {
        weights.push_back(row->guaranteed && std::exchange(boosted, false) ? kBoostedChance : row->chance);
    }
    return *rows[Randomize::GetRandomIndexOfChances(weights)];
}

}  // namespace

const ChestDefinition& ChestData::Definition() const {
    return *DataCollection::Instance().GetChest(Id());
}

RewardList ChestData::ClaimRewards() {
    RewardList rewards = LogicAPI::CollectRewards(GetDefaultRewards());
    rewards.Append(LogicAPI::CollectRewards(DrawParts()));
    onClaimed.Raise(rewards);
    ReportOpening();
    return rewards;
}

RewardList ChestData::DrawParts() {
    const ChestDefinition& chest = Definition();
    const Rows<ChestReward> rows = chest.GetChestRewards();
    // Read before the counter goes up: with a guaranteeNumber of 10, nine openings without the row
    // make the tenth one due.
    const bool guaranteeDue = chest.guaranteeNumber > 0 && GuaranteedCount() >= chest.guaranteeNumber - 1;

    // Added before the draws, so that drawing a guaranteed row leaves the counter at 0 and not at
    // 1.
    m_GuaranteedCount.Add(1);
    RewardList parts;
    for (int i = 0; i < chest.draw; ++i) {
        const ChestReward& row = DrawRow(rows, guaranteeDue && i == 0);
        const int amount = Random::Range(row.minMaxValue[0], row.minMaxValue[1] + 1);
        parts.emplace_back(IDs::REWARD_CURRENCY, row.PartCurrency().value_or(IDs::CURRENCY_COMMON_PART), amount);
        if (row.guaranteed) ResetGuaranteedCount();
    }
    return parts;
}

void ChestData::ReportOpening() const {
    // Tasks see a bundle as 8 openings of the special chest, while analytics keeps it apart.
    const bool bundle = Id() == IDs::CHEST_SPECIAL_X8;
    EventDispatcher::Raise(
        TaskReportedEvent(IDs::TASK_OPEN_CHEST, bundle ? IDs::CHEST_SPECIAL : Id(), bundle ? kChestsInBundle : 1));
    switch (Id()) {
        case IDs::CHEST_NORMAL: QBackendAnalytics::LogEvent(Constants::EVENT_CHEST_OPEN_NORMAL); break;
        case IDs::CHEST_SPECIAL: QBackendAnalytics::LogEvent(Constants::EVENT_CHEST_OPEN_SPECIAL); break;
        case IDs::CHEST_SPECIAL_X8: QBackendAnalytics::LogEvent(Constants::EVENT_CHEST_OPEN_SPECIAL_X); break;
    }
}

}  // namespace BW::Data
