#pragma once

#include "framework/Namespaces.h"

namespace BW::Data {

/// A row of "Data/ProgressRewards": a kind of time chest.
struct TimeGiftDefinition {
    static void Describe(Fields<TimeGiftDefinition>& fields) {
        fields.Add("id", &TimeGiftDefinition::id);
        fields.Add("order", &TimeGiftDefinition::order);
        fields.Add("rate", &TimeGiftDefinition::rate);
        fields.Add("rewardTypes", &TimeGiftDefinition::rewardTypes);
        fields.Add("rewardIds", &TimeGiftDefinition::rewardIds);
        fields.Add("rewardValuesMin", &TimeGiftDefinition::rewardValuesMin);
        fields.Add("rewardValuesMax", &TimeGiftDefinition::rewardValuesMax);
    }

    /// How much of a map a run must get through to earn it, in percent.
    int ProgressRequired() const { return order == 1 ? 45 : order == 2 ? 90 : 0; }

    int id = 0;
    int order = 0;
    /// Its weight among the kinds of its order.
    int rate = 0;
    List<int> rewardTypes;
    List<int> rewardIds;
    List<int> rewardValuesMin;
    List<int> rewardValuesMax;
};

}  // namespace BW::Data
