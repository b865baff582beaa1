/*
 * Plans an endless run area by area: it finds the enemies that qualify, draws some at random until
 * the area's budget is spent, and deals them out over the waves. The areas must be handled in
 * order, because each draw lowers the stock in allEnemiesDict that later areas choose from.
 */
#include "data/modes/EndlessModeBuild.h"

#include "data/definitions/DataCollection.h"
#include "data/enemies/EnemyDefinition.h"
#include "framework/math/Randomize.h"

namespace BW::Data {

void EndlessModeBuild::Init(int enemyLevel, int bossLevel) {
    *this = {};
    this->enemyLevel = enemyLevel;
    this->bossLevel = bossLevel;
    // Copies the rows, so that drawing down `reserved` leaves the loaded definitions as they were
    // for the next plan.
    for (const auto& enemy : DataCollection::Instance().endlessModeEnemies) allEnemiesDict[enemy->enemyId] = *enemy;

    float sinceLastLevel = 0;
    for (const auto& area : DataCollection::Instance().endlessModeAreas) {
        AreaBuild& build = areasBuild.emplace_back(*area);
        Candidates candidates = CandidatesFor(area->areaId);
        Candidates picks = Draw(candidates, area->CalcTotalSpawnPt());
        for (const auto& candidate : candidates) build.enemiesId.push_back(candidate.enemyId);
        for (const auto& pick : picks) sinceLastLevel += pick.spawnPt;

        List<float> budgets;
        for (int wave = 0; wave < area->totalWaves; ++wave) budgets.push_back(area->CalcTotalSpawnPt(wave));
        build.waves = WavePlanning::Deal(picks, budgets);
        for (const WaveDefinition& wave : build.waves) totalSpawnPt += wave.actualSpawnPt;
        // Bosses join after the points are summed, so they count neither towards the total nor
        // towards a hero level. This needs at least one wave.
        for (const int bossId : area->bossesId) build.waves.back().AddEnemy(bossId);

        if (area->levelUp) heroLevels.push_back(std::exchange(sinceLastLevel, 0));
    }
}

EndlessModeBuild::Candidates EndlessModeBuild::CandidatesFor(int areaId) const {
    Candidates candidates;
    for (const auto& [id, enemy] : allEnemiesDict) {
        const bool isNormal = DataCollection::Instance().GetEnemy(id)->type == IDs::E_NORMAL;
        if (isNormal && enemy.area <= areaId && enemy.reserved > 0) candidates.push_back({id, enemy.spawnPt});
    }
    WavePlanning::SortCheapestFirst(candidates);
    return candidates;
}

EndlessModeBuild::Candidates EndlessModeBuild::Draw(Candidates& candidates, int budget) {
    Candidates picks;
    // The last pick may overshoot: a budget of 10 spent on enemies of 4 points buys three, for 12.
    while (budget > 0 && !candidates.empty()) {
        List<float> weights;
        // Weights are read anew for each pick, since the pick before has changed the stock.
        for (const auto& candidate : candidates) weights.push_back(allEnemiesDict.At(candidate.enemyId).reserved);
        const int index = Randomize::GetRandomIndexOfChances(weights);
        picks.push_back(candidates[index]);
        budget -= picks.back().spawnPt;
        if (--allEnemiesDict.At(picks.back().enemyId).reserved < 0) candidates.RemoveAt(index);
    }
    return picks;
}

}  // namespace BW::Data
