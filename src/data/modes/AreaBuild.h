#pragma once

#include "data/modes/BossRushAreaDefinition.h"
#include "data/modes/EndlessDefinitions.h"

namespace BW::Data {

/// The plan of one area of an endless run or a boss rush.
struct AreaBuild : AreaExtras {
    AreaBuild() = default;

    explicit AreaBuild(const EndlessAreaDefinition& area)
        : AreaExtras(static_cast<const AreaExtras&>(area)),
          bossArea(!area.bossesId.empty()),
          enemySpeedInc(area.enemySpeedInc),
          enemyMinLevel(area.enemyMinLevel) {}

    explicit AreaBuild(const BossRushAreaDefinition& area)
        : AreaExtras{.areaId = area.areaId}, bossArea(!area.bossesId.empty()), enemyMinLevel(area.enemyMinLevel) {}

    /// The kinds of enemy that may appear in it.
    List<int> enemiesId;
    bool bossArea = false;
    /// Percent.
    int enemySpeedInc = 0;
    int enemyMinLevel = 0;
    List<WaveDefinition> waves;
};

/// What the plans of both special modes have.
struct SpecialModeBuild {
    List<AreaBuild> areasBuild;
    /// The spawn points that each hero level takes.
    List<float> heroLevels;
    int bossLevel = 0;
    int totalSpawnPt = 0;
};

}  // namespace BW::Data
