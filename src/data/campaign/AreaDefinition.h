#pragma once

#include "data/campaign/WavePlanning.h"

namespace BW::Data {

/// What an area holds besides its waves. The rows and the plans of all modes have these columns.
struct AreaExtras {
    static void Describe(Fields<AreaExtras>& fields) {
        fields.Add("areaId", &AreaExtras::areaId);
        fields.Add("impostersId", &AreaExtras::impostersId);
        fields.Add("impostersNumber", &AreaExtras::impostersNumber);
        fields.Add("spearsTrap", &AreaExtras::spearsTrap);
        fields.Add("chestDrop", &AreaExtras::chestDrop);
        fields.Add("secretDrop", &AreaExtras::secretDrop);
    }

    /// Its order within its map or run, from 1.
    int areaId = 0;
    /// Enemies that stand in the area from the start, such as sentries, and how many of each.
    List<int> impostersId;
    List<int> impostersNumber;
    // How many of each.
    int spearsTrap = 0;
    int chestDrop = 0;
    int secretDrop = 0;
};

/// A row of "Data/Areas" or "Data/AreasHard": one area of a campaign map.
struct AreaDefinition : AreaExtras {
    static void Describe(Fields<AreaDefinition>& fields);

    /// By map, then by area.
    int CompareTo(const AreaDefinition& other) const;

    /// The budget of one wave, and of all of them.
    float CalcTotalSpawnPt(int waveIndex) const;
    float CalcTotalSpawnPt() const;

    /// Draws a new plan into `tempWaves`.
    void BuildWaves();

    /// The fewest and the most enemies that the budget buys, and the budget modulo each.
    void CalcTotalPossibleEnemies(int& min, int& max, int& minMod, int& maxMod) const;

    int mapId = 0;
    bool bossArea = false;
    int totalWaves = 0;
    List<int> rewardTypes;
    List<int> rewardIds;
    List<int> rewardValues;
    /// The first wave's budget, and the percentage of it that each later wave adds.
    float spawnPtBase = 0;
    float spawnPtGrow = 0;
    float spawnPtTotal = 0;
    List<int> enemiesId;
    /// Weights. Without the list all are 0, so that only the cheapest enemy is drawn; those that it lacks are 100.
    std::optional<List<int>> enemiesRatio;
    /// Exact numbers, which cost no budget; 0 for an enemy that is drawn by weight.
    List<int> enemiesFixedNumber;
    /// Whether a hero level ends with this area.
    bool levelUp = false;

    /// The plan that was last built.
    List<WaveDefinition> tempWaves;

private:
    List<WavePlanning::Candidate> Candidates() const;
    List<WavePlanning::Candidate> DrawEnemies() const;
};

}  // namespace BW::Data
