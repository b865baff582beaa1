#pragma once

#include "data/campaign/AreaDefinition.h"
#include "data/definitions/DataCollection.h"
#include "data/economy/RewardInfo.h"

namespace BW::Data {

/// A row of "Data/Maps": one map of the campaign. Unless a name says otherwise, areas are those of normal mode.
struct MapDefinition {
    static void Describe(Fields<MapDefinition>& fields);

    int CompareTo(const MapDefinition& other) const { return (id > other.id) - (id < other.id); }

    const Rows<AreaDefinition>& GetAreas() const;
    const Rows<AreaDefinition>& GetAreasHard() const;
    int TotalAreas() const { return GetAreas().Count(); }
    bool HasBossArea() const;

    Shared<AreaDefinition> GetFirstArea() const { return DataCollection::Instance().GetFirstArea(id); }
    Shared<AreaDefinition> GetArea(int areaId) const { return DataCollection::Instance().GetArea(id, areaId); }
    Shared<AreaDefinition> GetNextArea(int areaId) const { return DataCollection::Instance().GetNextArea(id, areaId); }
    Shared<AreaDefinition> GetPrevArea(int areaId) const { return DataCollection::Instance().GetPrevArea(id, areaId); }

    /// What three stars earn.
    RewardList GetTopRewards() const { return MakeRewards(topRewardTypes, topRewardIds, topRewardValues); }

    /// Also fills `levelUps`. An area counts with the waves last built for it, or else with its budget.
    float CalcTotalSpawnPt();
    /// Battle experience up to a hero level, and for that level alone.
    int CalcBattleExpToLevel(int level) const;
    float CalcBattleExpForLevel(int level) const;

    std::string name;
    int id = 0;
    /// Open from the start.
    bool unlocked = false;
    bool visible = false;
    int enemyLevel = 0;
    int enemyLevelHard = 0;
    int bossLevel = 0;
    int bossLevelHard = 0;
    /// A factor on enemy speed, until the map is first won.
    float enemySpeed1stWin = 0;
    std::string leaderboard;
    std::string leaderboardHard;
    List<int> topRewardTypes;
    List<int> topRewardIds;
    List<int> topRewardValues;
    // Notes for designers.
    float estimatedSpawnPtTotal = 0;
    float estimatedPlayerExp = 0;

    /// The spawn points that each hero level of a run takes.
    List<float> levelUps;

private:
    mutable Rows<AreaDefinition> m_Areas;
    mutable Rows<AreaDefinition> m_AreasHard;
};

}  // namespace BW::Data
