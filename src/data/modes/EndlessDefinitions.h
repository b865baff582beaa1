#pragma once

#include "data/campaign/AreaDefinition.h"

namespace BW::Data {

/// A row of "Data/EndlessModeAreas".
struct EndlessAreaDefinition : AreaExtras {
    static void Describe(Fields<EndlessAreaDefinition>& fields);

    /// The budget of one wave, and of all of them.
    int CalcTotalSpawnPt(int waveIndex) const;
    int CalcTotalSpawnPt() const;

    int totalWaves = 0;
    /// The first wave's budget, and the percentage of it that each later wave adds.
    int spawnPtBase = 0;
    int spawnPtGrow = 0;
    /// Whether a hero level ends with this area.
    bool levelUp = false;
    /// They join the last wave.
    List<int> bossesId;
    /// Percent.
    int enemySpeedInc = 0;
    int enemyMinLevel = 0;
};

/// A row of "Data/EndlessModeEnemies".
struct EndlessEnemyDefinition {
    static void Describe(Fields<EndlessEnemyDefinition>& fields);

    int enemyId = 0;
    /// The first area in which it may appear.
    int area = 0;
    int spawnPt = 0;
    /// Its stock for the whole run, which is also its weight in the draw.
    int reserved = 0;
};

}  // namespace BW::Data
