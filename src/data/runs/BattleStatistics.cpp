/*
 * Keeps the account of a run: the plan, the events of battle and the figures derived from both.
 * Each constructor takes the levels from a map or a special mode plan, then feeds the areas to
 * AddArea, which also counts the planned enemies. During battle the Add methods update an area and
 * the run's own counters together, then some of them raise an event. Resume lays a stored
 * checkpoint over a freshly built plan, so it must come after the areas are in place.
 */
#include "data/runs/BattleStatistics.h"

#include <numeric>
#include "data/campaign/MapData.h"
#include "data/enemies/EnemyDefinition.h"
#include "data/events/BattleEvents.h"
#include "data/modes/BossRushModeBuild.h"
#include "data/modes/EndlessModeBuild.h"

namespace BW::GamePlay {

namespace {

template <class Count>
int SumOver(const List<Shared<AreaStatistics>>& areas, Count count) {
    int total = 0;
    for (const auto& area : areas) total += count(*area);
    return total;
}

void SetSpeedFactor(float& factor, float value) {
    // The new value is stored before the event goes out, so a handler that reads the factor gets
    // the new one. Setting the value it already has raises nothing.
    if (std::exchange(factor, value) != value) EventDispatcher::Raise(EnemyMoveSpeedChangedEvent());
}

}  // namespace

// The levels, the areas and the planned counts are left out on purpose: Resume copies by this
// list, and those must stay as the new plan set them.
void BattleStatistics::Describe(Fields<BattleStatistics>& fields) {
    fields.Add("rescueRewardsClaimed", &BattleStatistics::rescueRewardsClaimed);
    fields.Add("elapsedTime", &BattleStatistics::elapsedTime);
    fields.Add("lastAreaIndex", &BattleStatistics::lastAreaIndex);
    fields.Add("lastWaveIndex", &BattleStatistics::lastWaveIndex);
    fields.Add("timeGift", &BattleStatistics::timeGift);
    fields.Add("currenciesCollected", &BattleStatistics::currenciesCollected);
    fields.Add("droppedLife", &BattleStatistics::droppedLife);
    fields.Add("m_PlayerExp", &BattleStatistics::m_PlayerExp);
    fields.Add("m_RealTotalEnemiesSpawned", &BattleStatistics::m_RealTotalEnemiesSpawned);
    fields.Add("m_RealTotalEnemiesDied", &BattleStatistics::m_RealTotalEnemiesDied);
    fields.Add("m_TotalChestsCollected", &BattleStatistics::m_TotalChestsCollected);
    fields.Add("enemyProjectileSpeedMultiplier", &BattleStatistics::enemyProjectileSpeedMultiplier);
    fields.Add("moreGoldDrop", &BattleStatistics::moreGoldDrop);
    fields.Add("morePlayerExpDrop", &BattleStatistics::morePlayerExpDrop);
    fields.Add("hasNewRecord", &BattleStatistics::hasNewRecord);
    fields.Add("m_EnemyMoveSpeedMax", &BattleStatistics::m_EnemyMoveSpeedMax);
    fields.Add("m_EnemyMoveSpeedMultiplier", &BattleStatistics::m_EnemyMoveSpeedMultiplier);
}

// Only this constructor starts the claimed rewards as an empty list; in the others the optional
// holds no value.
BattleStatistics::BattleStatistics(const MapData& map, bool hard) : rescueRewardsClaimed(RewardList()) {
    TakeLevels(map, hard);
    for (const Ref<AreaData>& area : map.GetAreas(hard)) AddArea(MakeShared<AreaStatistics>(*area));
}

BattleStatistics::BattleStatistics(const MapData& map, int areaId, bool hard) {
    TakeLevels(map, hard);
    AddArea(MakeShared<AreaStatistics>(*map.GetArea(areaId, hard)));
}

BattleStatistics::BattleStatistics(const EndlessModeBuild& plan) : BattleStatistics(BattleMode::Endless, plan) {
    enemyLevel = plan.enemyLevel;
}

// enemyLevel stays 0 here, so EnemyLevel gives an enemy that is no boss the area's enemyMinLevel,
// if that is above 0.
BattleStatistics::BattleStatistics(const BossRushModeBuild& plan) : BattleStatistics(BattleMode::BossRush, plan) {}

BattleStatistics::BattleStatistics(BattleMode mode, const SpecialModeBuild& plan)
    : mode(mode),
      mapId(kSpecialModeMapId),
      heroLevelCap(plan.heroLevels.Count()),
      heroLevelsFixed(plan.heroLevels),
      bossLevel(plan.bossLevel),
      totalSpawnPt(plan.totalSpawnPt) {
    for (const AreaBuild& area : plan.areasBuild) AddArea(MakeShared<AreaStatistics>(area));
}

// Hard mode changes only the two levels. The spawn points and the experience table are the same
// for both.
void BattleStatistics::TakeLevels(const MapData& map, bool hard) {
    MapDefinition& definition = *map.Definition();
    mapId = definition.id;
    enemyLevel = hard ? definition.enemyLevelHard : definition.enemyLevel;
    bossLevel = hard ? definition.bossLevelHard : definition.bossLevel;
    totalSpawnPt = definition.CalcTotalSpawnPt();
    heroLevelsFixed = definition.levelUps;
    heroLevelCap = heroLevelsFixed.Count();
}

void BattleStatistics::AddArea(Shared<AreaStatistics> area) {
    m_CurTotalEnemies += area->totalEnemies;
    for (const auto& wave : area->wavesStats) {
        for (const int id : wave->enemiesOrder) {
            // The conditional yields the counter itself, not a copy, so the increment lands on one
            // of the two members.
            ++(DataCollection::Instance().GetEnemy(id)->HasRangedAttack() ? m_TotalRangedEnemies : m_TotalMeleeEnemies);
        }
    }
    // Comes last, because the move leaves the local pointer empty.
    areaStats.push_back(std::move(area));
}

// Cloning comes first, as the loop needs the stored lastAreaIndex. With lastAreaIndex 3 in a plan
// of 5 areas, areas 0 to 2 get their whole plan entered as dead and so count as cleared, while
// areas 3 and 4 start untouched.
void BattleStatistics::Resume(const BattleStatistics& stored) {
    Codec<BattleStatistics>::Clone(stored, *this, {});
    // The flag is among the stored fields, so without this the resumed run would inherit it.
    hasNewRecord = false;
    const int fought = std::min(lastAreaIndex, areaStats.Count());
    for (int index = 0; index < fought; ++index) {
        for (const auto& wave : areaStats[index]->wavesStats) wave->enemiesDead.Append(wave->enemiesOrder);
    }
    // The new plan may hold its chests elsewhere, so those picked up before are all put on the last area fought.
    if (fought > 0) areaStats[fought - 1]->chestCollected += m_TotalChestsCollected;
}

int BattleStatistics::CountAreasCompleted() const {
    return SumOver(areaStats, [](const AreaStatistics& area) { return area.IsCleared() ? 1 : 0; });
}

// areaIndex must name an existing area. A waveIndex out of range is ignored by the area, yet the
// "Real" count still rises. The event follows both updates, so its handlers see matching figures.
void BattleStatistics::AddEnemySpawned(int areaIndex, int waveIndex, const WaveEnemy& enemy) {
    areaStats[areaIndex]->AddSpawn(waveIndex, enemy);
    ++m_RealTotalEnemiesSpawned;
    EventDispatcher::Raise(BattleStatisticsChangedEvent());
}

void BattleStatistics::AddEnemyDied(int areaIndex, int waveIndex, const WaveEnemy& enemy) {
    areaStats[areaIndex]->AddDead(waveIndex, enemy);
    ++m_RealTotalEnemiesDied;
    EventDispatcher::Raise(BattleStatisticsChangedEvent());
}

int BattleStatistics::GetTotalEnemiesAlive() const {
    return SumOver(areaStats, [](const AreaStatistics& area) { return area.GetTotalEnemiesAlive(); });
}

int BattleStatistics::GetTotalEnemiesAlive(int areaIndex) const {
    const auto area = GetAreaStatistics(areaIndex);
    return area ? area->GetTotalEnemiesAlive() : 0;
}

int BattleStatistics::GetCurTotalEnemiesDied() const {
    return SumOver(areaStats, [](const AreaStatistics& area) { return area.GetTotalEnemiesDied(); });
}

int BattleStatistics::GetCurTotalEnemiesSpawned() const {
    return SumOver(areaStats, [](const AreaStatistics& area) { return area.GetTotalEnemiesSpawned(); });
}

void BattleStatistics::AddBattleExp(float exp, int areaIndex) {
    if (const auto area = GetAreaStatistics(areaIndex)) area->battleExp += exp;
}

int BattleStatistics::CalcBattleExpToLevel(int level) const {
    const int steps = Math::Clamp(level, 0, std::min(heroLevelCap, heroLevelsFixed.Count()));
    return Math::FloorToInt(std::accumulate(heroLevelsFixed.begin(), heroLevelsFixed.begin() + steps, 0.0f));
}

// Levels count from 1 and the list from 0, so level 1 reads the first entry. With a cap of 3,
// level 5 reads the third.
int BattleStatistics::CalcBattleExpForLevel(int level) const {
    return Math::FloorToInt(heroLevelsFixed[Math::Clamp(level, 1, heroLevelCap) - 1]);
}

// The area's count feeds GetChestDrop. The run's total is the one that a checkpoint stores, and
// Resume puts it back on an area.
void BattleStatistics::AddChestDrop(int areaIndex) {
    ++areaStats[areaIndex]->chestCollected;
    ++m_TotalChestsCollected;
    EventDispatcher::Raise(ChestDropCollectedEvent());
}

void BattleStatistics::GetChestDrop(int& collected, int& planned) const {
    collected = SumOver(areaStats, [](const AreaStatistics& area) { return area.chestCollected; });
    planned = SumOver(areaStats, [](const AreaStatistics& area) { return area.chestDrop; });
}

void BattleStatistics::SetEnemyMoveSpeedMax(float factor) {
    SetSpeedFactor(m_EnemyMoveSpeedMax, factor);
}

void BattleStatistics::SetEnemyMoveSpeedMultiplier(float factor) {
    SetSpeedFactor(m_EnemyMoveSpeedMultiplier, factor);
}

float BattleStatistics::GetEnemyMoveSpeed(IDs::EnemyType type) const {
    if (type == IDs::E_BOSS) return m_EnemyMoveSpeedMultiplier;
    // The area's percentage is added to the multiplier before the maximum scales both. A maximum
    // of 0.8, a multiplier of 1.2 and an increase of 50 give 0.8 * (1.2 + 0.5) = 1.36, where a
    // boss would get 1.2.
    return m_EnemyMoveSpeedMax * (m_EnemyMoveSpeedMultiplier + CurAreaStats()->enemySpeedInc / 100.0f);
}

}  // namespace BW::GamePlay
