/*
 * Loads a map's areas on demand and works out how much battle experience the hero levels of a run
 * take. CalcTotalSpawnPt fills levelUps from the areas, and both experience methods read that
 * list, so it must run before them, and again after waves are rebuilt.
 */
#include "data/campaign/MapDefinition.h"

#include <numeric>
#include "data/definitions/Search.h"

namespace BW::Data {

void MapDefinition::Describe(Fields<MapDefinition>& fields) {
    fields.Add("name", &MapDefinition::name);
    fields.Add("id", &MapDefinition::id);
    fields.Add("unlocked", &MapDefinition::unlocked);
    fields.Add("visible", &MapDefinition::visible);
    fields.Add("enemyLevel", &MapDefinition::enemyLevel);
    fields.Add("enemyLevelHard", &MapDefinition::enemyLevelHard);
    fields.Add("bossLevel", &MapDefinition::bossLevel);
    fields.Add("bossLevelHard", &MapDefinition::bossLevelHard);
    fields.Add("enemySpeed1stWin", &MapDefinition::enemySpeed1stWin);
    fields.Add("leaderboard", &MapDefinition::leaderboard);
    fields.Add("leaderboardHard", &MapDefinition::leaderboardHard);
    fields.Add("topRewardTypes", &MapDefinition::topRewardTypes);
    fields.Add("topRewardIds", &MapDefinition::topRewardIds);
    fields.Add("topRewardValues", &MapDefinition::topRewardValues);
    fields.Add("estimatedSpawnPtTotal", &MapDefinition::estimatedSpawnPtTotal);
    fields.Add("estimatedPlayerExp", &MapDefinition::estimatedPlayerExp);
}

const Rows<AreaDefinition>& MapDefinition::GetAreas() const {
    // An empty list means not fetched yet; a map without areas asks the collection each time.
    if (m_Areas.empty()) m_Areas = DataCollection::Instance().GetAreas(id);
    return m_Areas;
}

const Rows<AreaDefinition>& MapDefinition::GetAreasHard() const {
    if (m_AreasHard.empty()) m_AreasHard = DataCollection::Instance().GetAreasHard(id);
    return m_AreasHard;
}

bool MapDefinition::HasBossArea() const {
    return AnyWhere(GetAreas(), [](const AreaDefinition& area) { return area.bossArea; });
}

float MapDefinition::CalcTotalSpawnPt() {
    levelUps.clear();
    float total = 0;
    float sinceLastLevel = 0;
    for (const auto& area : GetAreas()) {
        float points = area->tempWaves.empty() ? area->CalcTotalSpawnPt() : 0;
        for (const WaveDefinition& wave : area->tempWaves) points += wave.actualSpawnPt;
        total += points;
        sinceLastLevel += points;
        // Areas of 100, 150 and 50 points, with levelUp on the second, give one level of 250 and a
        // total of 300; the last 50 belong to no level.
        if (area->levelUp) levelUps.push_back(std::exchange(sinceLastLevel, 0));
    }
    return total;
}

int MapDefinition::CalcBattleExpToLevel(int level) const {
    // Levels below 1 count as 1, and those past the end take the whole list: with entries of 250
    // and 200, level 5 gives 450. An empty list gives 0.
    const int steps = std::min(std::max(level, 1), levelUps.Count());
    return Math::FloorToInt(std::accumulate(levelUps.begin(), levelUps.begin() + steps, 0.0f));
}

float MapDefinition::CalcBattleExpForLevel(int level) const {
    // Level 1 is at index 0 and levels past the end repeat the last entry, so the list must not be
    // empty.
    return levelUps[Math::Clamp(level, 1, levelUps.Count()) - 1];
}

}  // namespace BW::Data
