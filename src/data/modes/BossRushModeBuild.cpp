/*
 * Plans a boss rush by walking the area rows in order and pricing each boss at its own spawn
 * points. Every wave's sum feeds both the run's total and the hero level in progress.
 */
#include "data/modes/BossRushModeBuild.h"

#include "data/definitions/DataCollection.h"
#include "data/enemies/EnemyDefinition.h"

namespace BW::Data {

void BossRushModeBuild::Init(int bossLevel) {
    *this = {};
    this->bossLevel = bossLevel;

    float sinceLastLevel = 0;
    for (const auto& area : DataCollection::Instance().bossRushAreas) {
        AreaBuild& build = areasBuild.emplace_back(*area);
        build.enemiesId = area->bossesId;
        WaveDefinition& wave = build.waves.emplace_back(0);
        for (const int id : area->bossesId)
            WavePlanning::AddToWave(wave, {id, DataCollection::Instance().GetEnemy(id)->spawnPt});

        totalSpawnPt += wave.actualSpawnPt;
        sinceLastLevel += wave.actualSpawnPt;
        // Waves worth 10, 15 and 20, with levelUp on the last two, give hero levels of 25 and 20.
        if (area->levelUp) heroLevels.push_back(std::exchange(sinceLastLevel, 0));
    }
}

}  // namespace BW::Data
