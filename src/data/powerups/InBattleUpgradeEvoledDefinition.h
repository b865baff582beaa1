#pragma once

#include "framework/Namespaces.h"

namespace BW::Data {

/// A row of "Data/InBattleUpgradeEvols": when a power-up can evolve, and into which.
struct InBattleUpgradeEvoledDefinition {
    static void Describe(Fields<InBattleUpgradeEvoledDefinition>& fields) {
        fields.Add("mainUpgradeId", &InBattleUpgradeEvoledDefinition::mainUpgradeId);
        fields.Add("upgradeEvoled", &InBattleUpgradeEvoledDefinition::upgradeEvoled);
        fields.Add("mainUpgradeStack", &InBattleUpgradeEvoledDefinition::mainUpgradeStack);
        fields.Add("subUpgradeIds", &InBattleUpgradeEvoledDefinition::subUpgradeIds);
    }

    int mainUpgradeId = 0;
    int upgradeEvoled = 0;
    /// How often the main power-up must have been taken.
    int mainUpgradeStack = 0;
    /// At least one of these must be held too.
    List<int> subUpgradeIds;
};

}  // namespace BW::Data
