/*
 * Maps the columns of the endless mode's rows to fields and works out how many spawn points an
 * area may spend, wave by wave or in total.
 */
#include "data/modes/EndlessDefinitions.h"

#include "data/config/LocalSaver.h"

namespace BW::Data {

void EndlessAreaDefinition::Describe(Fields<EndlessAreaDefinition>& fields) {
    fields.Base<AreaExtras>();
    fields.Add("totalWaves", &EndlessAreaDefinition::totalWaves);
    fields.Add("spawnPtBase", &EndlessAreaDefinition::spawnPtBase);
    fields.Add("spawnPtGrow", &EndlessAreaDefinition::spawnPtGrow);
    fields.Add("levelUp", &EndlessAreaDefinition::levelUp);
    fields.Add("bossesId", &EndlessAreaDefinition::bossesId);
    fields.Add("enemySpeedInc", &EndlessAreaDefinition::enemySpeedInc);
    fields.Add("enemyMinLevel", &EndlessAreaDefinition::enemyMinLevel);
}

void EndlessEnemyDefinition::Describe(Fields<EndlessEnemyDefinition>& fields) {
    fields.Add("enemyId", &EndlessEnemyDefinition::enemyId);
    fields.Add("area", &EndlessEnemyDefinition::area);
    fields.Add("spawnPt", &EndlessEnemyDefinition::spawnPt);
    fields.Add("reserved", &EndlessEnemyDefinition::reserved);
}

int EndlessAreaDefinition::CalcTotalSpawnPt(int waveIndex) const {
    // Growth is linear, and the division comes last so that only the final fraction is dropped. A
    // base of 50 that grows by 15 gives 50, 57 and 65 for waves 0 to 2.
    const int budget = spawnPtBase + spawnPtBase * waveIndex * spawnPtGrow / 100;
    return LocalSaver::TestEndlessMap() ? budget / 5 : budget;
}

int EndlessAreaDefinition::CalcTotalSpawnPt() const {
    int total = 0;
    // Adds the budgets as already rounded, so the total matches the waves: 50 + 57 + 65 = 172.
    for (int wave = 0; wave < totalWaves; ++wave) total += CalcTotalSpawnPt(wave);
    return total;
}

}  // namespace BW::Data
