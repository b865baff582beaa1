#pragma once

#include "data/modes/AreaBuild.h"
#include "data/runs/WaveStatistics.h"

namespace BW::Data {
class AreaData;
}

namespace BW::GamePlay {

/// One area of a run: its plan, and what has happened in it. A wave index out of range is ignored, or counts 0.
class AreaStatistics : public AreaExtras {
public:
    /// Draws the area's waves anew.
    explicit AreaStatistics(const AreaData& area);
    explicit AreaStatistics(const AreaBuild& build);

    Shared<WaveStatistics> GetWaveStatistics(int waveIndex) const {
        return wavesStats.HasIndex(waveIndex) ? wavesStats[waveIndex] : nullptr;
    }
    bool IsCleared() const;

    void AddSpawn(int waveIndex, const WaveEnemy& enemy);
    void AddDead(int waveIndex, const WaveEnemy& enemy);
    void AddDead(const WaveEnemy& enemy) { AddDead(enemy.waveIndex, enemy); }

    int GetTotalEnemiesAlive() const { return Sum(&WaveStatistics::TotalEnemiesAlive); }
    int GetTotalEnemiesDied() const { return Sum(&WaveStatistics::TotalEnemiesDied); }
    int GetTotalEnemiesSpawned() const { return Sum(&WaveStatistics::TotalEnemiesSpawned); }
    int GetTotalEnemiesAlive(int waveIndex) const { return OfWave(waveIndex, &WaveStatistics::TotalEnemiesAlive); }
    int GetTotalEnemiesDied(int waveIndex) const { return OfWave(waveIndex, &WaveStatistics::TotalEnemiesDied); }
    int GetTotalEnemiesSpawned(int waveIndex) const { return OfWave(waveIndex, &WaveStatistics::TotalEnemiesSpawned); }

    /// Seconds.
    float elapsedTime = 0;
    /// Banked for a level-up after the area.
    float battleExp = 0;
    int chestCollected = 0;
    /// Planned, over all waves.
    int totalEnemies = 0;
    List<Shared<WaveStatistics>> wavesStats;
    /// The kinds of enemy that may appear in it.
    List<int> enemiesId;
    bool bossArea = false;
    /// Percent.
    int enemySpeedInc = 0;
    int enemyMinLevel = 0;

private:
    using Count = int (WaveStatistics::*)() const;

    void AddWaves(const List<WaveDefinition>& waves);
    int Sum(Count count) const;
    int OfWave(int waveIndex, Count count) const;
};

}  // namespace BW::GamePlay
