/*
 * Turns an area's columns into a plan of enemy waves by spending spawn points. Each wave has a
 * budget; BuildWaves draws enemies against the sum of the budgets, deals them out to the waves and
 * keeps the result in tempWaves. While a test enemy is active in the game settings, it replaces
 * the area's own enemies and can enlarge the budget.
 */
#include "data/campaign/AreaDefinition.h"

#include "data/definitions/DataCollection.h"
#include "data/enemies/EnemyDefinition.h"
#include "data/settings/GameSettings.h"
#include "framework/math/Randomize.h"

namespace BW::Data {

using WavePlanning::Candidate;

namespace {

constexpr int kDefaultWeight = 100;
constexpr float kTestBudgetFactor = 10;

int CostOf(int enemyId) {
    return DataCollection::Instance().GetEnemy(enemyId)->spawnPt;
}

}  // namespace

void AreaDefinition::Describe(Fields<AreaDefinition>& fields) {
    fields.Base<AreaExtras>();
    fields.Add("mapId", &AreaDefinition::mapId);
    fields.Add("bossArea", &AreaDefinition::bossArea);
    fields.Add("totalWaves", &AreaDefinition::totalWaves);
    fields.Add("rewardTypes", &AreaDefinition::rewardTypes);
    fields.Add("rewardIds", &AreaDefinition::rewardIds);
    fields.Add("rewardValues", &AreaDefinition::rewardValues);
    fields.Add("spawnPtBase", &AreaDefinition::spawnPtBase);
    fields.Add("spawnPtGrow", &AreaDefinition::spawnPtGrow);
    fields.Add("spawnPtTotal", &AreaDefinition::spawnPtTotal);
    fields.Add("enemiesId", &AreaDefinition::enemiesId);
    fields.Add("enemiesRatio", &AreaDefinition::enemiesRatio);
    fields.Add("enemiesFixedNumber", &AreaDefinition::enemiesFixedNumber);
    fields.Add("levelUp", &AreaDefinition::levelUp);
}

int AreaDefinition::CompareTo(const AreaDefinition& other) const {
    const auto order = std::tie(mapId, areaId) <=> std::tie(other.mapId, other.areaId);
    return (order > 0) - (order < 0);
}

float AreaDefinition::CalcTotalSpawnPt(int waveIndex) const {
    // Growth is linear, not compound: a base of 100 and a growth of 20 give 100, 120 and 140 for
    // waves 0, 1 and 2.
    const float budget = spawnPtBase + spawnPtBase * spawnPtGrow * waveIndex / 100;
    const auto& test = GameSettings::TestEnemy();
    return test.IsActive() && test.number > 0 ? budget * kTestBudgetFactor : budget;
}

float AreaDefinition::CalcTotalSpawnPt() const {
    float total = 0;
    for (int wave = 0; wave < totalWaves; ++wave) total += CalcTotalSpawnPt(wave);
    return total;
}

List<Candidate> AreaDefinition::Candidates() const {
    if (const auto& test = GameSettings::TestEnemy(); test.IsActive()) {
        return {{test.enemyId, CostOf(test.enemyId), kDefaultWeight, test.number}};
    }
    List<Candidate> candidates;
    for (int i = 0; i < enemiesId.Count(); ++i) {
        const int weight = !enemiesRatio ? 0 : enemiesRatio->HasIndex(i) ? (*enemiesRatio)[i] : kDefaultWeight;
        const int fixedNumber = enemiesFixedNumber.HasIndex(i) ? enemiesFixedNumber[i] : 0;
        candidates.push_back({enemiesId[i], CostOf(enemiesId[i]), weight, fixedNumber});
    }
    // The draw relies on this order: where all weights are 0, the cheapest enemy has to come first
    // to be the one drawn.
    WavePlanning::SortCheapestFirst(candidates);
    return candidates;
}

List<Candidate> AreaDefinition::DrawEnemies() const {
    float budget = CalcTotalSpawnPt();
    // Leaves before fixed numbers are read, so an area without budget gets no enemies at all.
    if (budget <= 0) return {};

    List<Candidate> picks;
    List<Candidate> weighted;
    List<int> weights;
    for (const Candidate& candidate : Candidates()) {
        if (candidate.fixedNumber > 0) {
            picks.insert(picks.end(), candidate.fixedNumber, candidate);
        } else {
            weighted.push_back(candidate);
            weights.push_back(candidate.weight);
        }
    }
    // The last pick may overspend: with a budget of 10 and a cost of 4, three enemies are drawn
    // for 12.
    while (budget > 0 && !weighted.empty()) {
        picks.push_back(weighted[Randomize::GetRandomIndexOfChances(std::span<const int>(weights))]);
        budget -= picks.back().spawnPt;
    }
    return picks;
}

void AreaDefinition::BuildWaves() {
    List<float> budgets;
    for (int wave = 0; wave < totalWaves; ++wave) budgets.push_back(CalcTotalSpawnPt(wave));

    List<Candidate> picks = DrawEnemies();
    tempWaves = WavePlanning::Deal(picks, budgets);
    // Picks that Deal fits into no wave go to the last one. With no waves the total budget is 0,
    // so nothing was drawn and back() is not reached.
    for (const Candidate& leftover : picks) WavePlanning::AddToWave(tempWaves.back(), leftover);
}

// The dearest enemy gives the minimum, the cheapest the maximum: a total of 100 with costs 5 and
// 30 gives 3 and 20, with remainders 10 and 0. Costs below 1 count as 1, which keeps the divisions
// from zero.
void AreaDefinition::CalcTotalPossibleEnemies(int& min, int& max, int& minMod, int& maxMod) const {
    int highest = 1;
    int lowest = 100;
    for (const int id : enemiesId) {
        highest = std::max(highest, CostOf(id));
        lowest = std::min(lowest, std::max(CostOf(id), 1));
    }
    const float total = CalcTotalSpawnPt();
    min = Math::TruncToInt(total / highest);
    max = Math::TruncToInt(total / lowest);
    minMod = min > 0 ? Math::TruncToInt(std::fmod(total, min)) : 0;
    maxMod = max > 0 ? Math::TruncToInt(std::fmod(total, max)) : 0;
}

}  // namespace BW::Data
