#pragma once

#include "data/economy/TimeGiftData.h"
#include "data/ids/BattleMode.h"
#include "data/ids/IDs.h"
#include "data/runs/AreaStatistics.h"

namespace BW::Data {
class EndlessModeBuild;
class MapData;
struct BossRushModeBuild;
}  // namespace BW::Data

namespace BW::GamePlay {

/// One run: its plan, what has happened so far, and the factors that power-ups put on all of it.
/// Its field list holds only what a checkpoint stores, so DeepCopy makes one.
class BattleStatistics {
public:
    static constexpr int kSpecialModeMapId = 9999;

    static void Describe(Fields<BattleStatistics>& fields);

    BattleStatistics() = default;
    BattleStatistics(const MapData& map, bool hard);
    /// A run of a single area.
    BattleStatistics(const MapData& map, int areaId, bool hard);
    explicit BattleStatistics(const EndlessModeBuild& plan);
    explicit BattleStatistics(const BossRushModeBuild& plan);

    // These resume at the start of the area of a checkpoint. The caller checks that the plan has that area.
    BattleStatistics(const BattleStatistics& stored, const EndlessModeBuild& plan) : BattleStatistics(plan) {
        Resume(stored);
    }
    BattleStatistics(const BattleStatistics& stored, const BossRushModeBuild& plan) : BattleStatistics(plan) {
        Resume(stored);
    }

    Shared<AreaStatistics> CurAreaStats() const { return areaStats[lastAreaIndex]; }
    Shared<WaveStatistics> CurWaveStats() const { return CurAreaStats()->wavesStats[lastWaveIndex]; }
    /// Empty for an index out of range.
    Shared<AreaStatistics> GetAreaStatistics(int areaIndex) const {
        return areaStats.HasIndex(areaIndex) ? areaStats[areaIndex] : nullptr;
    }
    int CountAreasCompleted() const;
    bool IsCleared() const { return CountAreasCompleted() == areaStats.Count(); }

    void CountTime(float seconds) { elapsedTime += seconds; }

    void AddEnemySpawned(int areaIndex, int waveIndex, const WaveEnemy& enemy);
    void AddEnemyDied(int areaIndex, int waveIndex, const WaveEnemy& enemy);
    void AddEnemyDied(int areaIndex, const WaveEnemy& enemy) { AddEnemyDied(areaIndex, enemy.waveIndex, enemy); }

    int GetTotalEnemiesAlive() const;
    int GetTotalEnemiesAlive(int areaIndex) const;
    // "Real" counts what the player met; "Cur" counts by the present plan, which differs after a resume.
    int GetRealTotalEnemiesSpawned() const { return m_RealTotalEnemiesSpawned; }
    int GetRealTotalEnemiesDied() const { return m_RealTotalEnemiesDied; }
    int GetCurTotalEnemies() const { return m_CurTotalEnemies; }
    int GetCurTotalEnemiesDied() const;
    int GetCurTotalEnemiesSpawned() const;
    // Of the planned enemies.
    int GetTotalEnemiesMeleeInMap() const { return m_TotalMeleeEnemies; }
    int GetTotalEnemiesRangedInMap() const { return m_TotalRangedEnemies; }

    void AddCurrencyCollected(int id, float amount) { currenciesCollected[id] += amount; }
    /// Gives the currency an entry if it has none.
    float GetTotalCurrencyCollected(int id) { return currenciesCollected[id]; }
    const OrderedMap<int, float>& GetCurrenciesCollected() const { return currenciesCollected; }

    void AddPlayerExp(float exp) { m_PlayerExp += exp; }
    /// A defeat earns half.
    int GetPlayerExp(bool victory) const { return Math::FloorToInt(victory ? m_PlayerExp : m_PlayerExp / 2); }

    void AddBattleExp(float exp, int areaIndex);
    /// Battle experience up to a hero level, and for that level alone.
    int CalcBattleExpToLevel(int level) const;
    int CalcBattleExpForLevel(int level) const;

    void AddChestDrop(int areaIndex);
    void GetChestDrop(int& collected, int& planned) const;

    int EnemyLevel(bool isBoss) const {
        return std::max(CurAreaStats()->enemyMinLevel, isBoss ? bossLevel : enemyLevel);
    }

    float EnemyMoveSpeedMax() const { return m_EnemyMoveSpeedMax; }
    void SetEnemyMoveSpeedMax(float factor);
    float EnemyMoveSpeedMultiplier() const { return m_EnemyMoveSpeedMultiplier; }
    void SetEnemyMoveSpeedMultiplier(float factor);
    /// The factor on an enemy's speed. Bosses feel the multiplier alone.
    float GetEnemyMoveSpeed(IDs::EnemyType type) const;

    BattleMode mode = BattleMode::Campaign;
    int mapId = 0;
    int heroLevelCap = 0;
    /// The battle experience that each hero level takes.
    List<float> heroLevelsFixed;
    int enemyLevel = 0;
    int bossLevel = 0;
    float totalSpawnPt = 0;
    List<Shared<AreaStatistics>> areaStats;

    /// What the chests gave at the end.
    std::optional<RewardList> rescueRewardsClaimed;
    /// Seconds of running battle.
    float elapsedTime = 0;
    int lastAreaIndex = 0;
    int lastWaveIndex = 0;
    /// The time chest that a campaign run earned.
    Shared<TimeGiftData> timeGift;
    /// By currency id, with fractions.
    OrderedMap<int, float> currenciesCollected;
    int droppedLife = 0;
    float enemyProjectileSpeedMultiplier = 1;
    /// Percent.
    float moreGoldDrop = 0;
    float morePlayerExpDrop = 0;
    bool hasNewRecord = false;

private:
    BattleStatistics(BattleMode mode, const SpecialModeBuild& plan);

    void TakeLevels(const MapData& map, bool hard);
    void AddArea(Shared<AreaStatistics> area);
    void Resume(const BattleStatistics& stored);

    int m_CurTotalEnemies = 0;
    int m_TotalRangedEnemies = 0;
    int m_TotalMeleeEnemies = 0;
    float m_PlayerExp = 0;
    int m_RealTotalEnemiesSpawned = 0;
    int m_RealTotalEnemiesDied = 0;
    /// Chests picked up in the run, also in the areas before a checkpoint.
    int m_TotalChestsCollected = 0;
    float m_EnemyMoveSpeedMax = 1;
    float m_EnemyMoveSpeedMultiplier = 1;
};

}  // namespace BW::GamePlay
