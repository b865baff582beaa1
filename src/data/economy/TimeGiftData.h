#pragma once

#include "data/economy/RewardInfo.h"
#include "data/economy/TimeGiftDefinition.h"

namespace BW::Data {

/// One time chest that the player has earned.
struct TimeGiftData {
    /// The index of a chest for which the queue had no room.
    static constexpr int kHeldAside = 999;

    static void Describe(Fields<TimeGiftData>& fields) {
        fields.Add("index", &TimeGiftData::index);
        fields.Add("chestId", &TimeGiftData::chestId);
        fields.Add("level", &TimeGiftData::level);
        fields.Add("available", &TimeGiftData::available);
    }

    TimeGiftData() = default;
    TimeGiftData(int chestId, int level) : chestId(chestId), level(level) {}

    const TimeGiftDefinition& Definition() const;
    /// Draws the amounts anew at each call.
    RewardList GetRewards() const;

    /// Its place in the queue. Only chest 0 counts down.
    int index = 0;
    int chestId = 0;
    /// Prices its coin packs.
    int level = 0;
    /// Its countdown is over.
    bool available = false;
};

}  // namespace BW::Data
