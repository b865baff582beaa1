#pragma once

#include "framework/Namespaces.h"

namespace BW::Data {

/// A row of "Data/BossRushMode".
struct BossRushAreaDefinition {
    static void Describe(Fields<BossRushAreaDefinition>& fields) {
        fields.Add("areaId", &BossRushAreaDefinition::areaId);
        fields.Add("bossesId", &BossRushAreaDefinition::bossesId);
        fields.Add("levelUp", &BossRushAreaDefinition::levelUp);
        fields.Add("enemyMinLevel", &BossRushAreaDefinition::enemyMinLevel);
    }

    int areaId = 0;
    /// They all come in one wave.
    List<int> bossesId;
    /// Whether a hero level ends with this area.
    bool levelUp = false;
    int enemyMinLevel = 0;
};

}  // namespace BW::Data
