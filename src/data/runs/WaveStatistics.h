#pragma once

#include "data/campaign/WaveDefinition.h"

namespace BW::GamePlay {

/// What the statistics need to know of an enemy.
struct WaveEnemy {
    /// The id of its definition.
    int id = 0;
    int instanceId = 0;
    int waveIndex = 0;
};

/// One wave of a run: who is to come, who has come, and who has fallen.
struct WaveStatistics {
    explicit WaveStatistics(const WaveDefinition& wave) : index(wave.index), enemiesOrder(wave.GetEnemiesOrder()) {}

    int TotalEnemies() const { return enemiesOrder.Count(); }
    int TotalEnemiesSpawned() const { return enemiesSpawned.Count(); }
    int TotalEnemiesDied() const { return enemiesDead.Count(); }
    int TotalEnemiesAlive() const { return enemiesInstanceId.Count(); }
    int GetTotalEnemiesSpawned(int enemyId) const {
        return static_cast<int>(std::ranges::count(enemiesSpawned, enemyId));
    }
    bool IsCleared() const { return TotalEnemiesDied() >= TotalEnemies(); }

    void AddSpawn(const WaveEnemy& enemy) {
        enemiesSpawned.push_back(enemy.id);
        enemiesInstanceId.push_back(enemy.instanceId);
    }

    void AddDead(const WaveEnemy& enemy) {
        enemiesDead.push_back(enemy.id);
        enemiesInstanceId.Remove(enemy.instanceId);
    }

    /// Forgets what has happened, and keeps the plan.
    void Clear() { enemiesDead = enemiesSpawned = enemiesInstanceId = {}; }

    int index;
    List<int> enemiesDead;
    List<int> enemiesSpawned;
    /// Of those that are alive.
    List<int> enemiesInstanceId;
    /// The plan.
    List<int> enemiesOrder;
};

}  // namespace BW::GamePlay
