/*
 * Builds the counters of one area and answers questions about them. Both constructors copy the
 * shared part of the plan into the AreaExtras base and hand a wave list to AddWaves, which makes
 * one WaveStatistics per wave. Spawns and deaths are then passed on to the wave they name, and the
 * totals are added up from the waves at each call.
 */
#include "data/runs/AreaStatistics.h"

#include "data/campaign/AreaData.h"

namespace BW::GamePlay {

AreaStatistics::AreaStatistics(const AreaData& area)
    : AreaExtras(static_cast<const AreaExtras&>(*area.definition)),
      enemiesId(area.definition->enemiesId),
      bossArea(area.definition->bossArea) {
    // Has to run before tempWaves is read, so that the counters follow the waves drawn here.
    area.definition->BuildWaves();
    AddWaves(area.definition->tempWaves);
}

AreaStatistics::AreaStatistics(const AreaBuild& build)
    : AreaExtras(static_cast<const AreaExtras&>(build)),
      enemiesId(build.enemiesId),
      bossArea(build.bossArea),
      enemySpeedInc(build.enemySpeedInc),
      enemyMinLevel(build.enemyMinLevel) {
    AddWaves(build.waves);
}

void AreaStatistics::AddWaves(const List<WaveDefinition>& waves) {
    for (const WaveDefinition& wave : waves) wavesStats.push_back(MakeShared<WaveStatistics>(wave));
    // Taken once, after all waves are in, so later spawns and deaths leave it alone. Waves of 5
    // and 8 enemies give 13.
    totalEnemies = Sum(&WaveStatistics::TotalEnemies);
}

// An area without waves counts as cleared.
bool AreaStatistics::IsCleared() const {
    return std::ranges::all_of(wavesStats, [](const auto& wave) { return wave->IsCleared(); });
}

void AreaStatistics::AddSpawn(int waveIndex, const WaveEnemy& enemy) {
    if (const auto wave = GetWaveStatistics(waveIndex)) wave->AddSpawn(enemy);
}

void AreaStatistics::AddDead(int waveIndex, const WaveEnemy& enemy) {
    if (const auto wave = GetWaveStatistics(waveIndex)) wave->AddDead(enemy);
}

int AreaStatistics::Sum(Count count) const {
    int total = 0;
    for (const auto& wave : wavesStats) total += (*wave.*count)();
    return total;
}

int AreaStatistics::OfWave(int waveIndex, Count count) const {
    const auto wave = GetWaveStatistics(waveIndex);
    return wave ? (*wave.*count)() : 0;
}

}  // namespace BW::GamePlay
