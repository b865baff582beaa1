#pragma once

#include "data/campaign/MapData.h"

namespace BW::Data {

/// The player's progress through the campaign.
class MapsGroup : public DataGroup {
public:
    explicit MapsGroup(int id);

    /// Empty for an unknown id.
    Ref<MapData> GetMap(int id) const { return m_MapsGroup.GetData<MapData>(id); }
    /// The visible ones.
    List<Ref<MapData>> GetMaps(bool onlyUnlocked = false) const;
    Ref<MapData> GetNextMap(int mapId) const;
    Ref<MapData> GetPrevMap(int mapId) const;

    /// The one chosen on the campaign screen. Never empty.
    Ref<MapData> GetCurrentMap() const;
    void SetCurrentMap(int id, bool hard);

    /// Over all runs of all modes.
    int DeathCount() const { return m_DeathCount.Value(); }
    void SetDeathCount(int count) { m_DeathCount.SetValue(count); }
    void AddDeaths(int count) { m_DeathCount.Add(count); }

    void UnlockAll();
    /// Whether area rewards or top rewards wait to be claimed on some map.
    bool HasAreaArewards(bool hard) const;
    /// The furthest map's id x 100, plus the areas cleared in it.
    int GetProgressScore() const;

    // These two are not saved.
    /// The difficulty chosen on the campaign screen.
    bool hardMode = false;
    /// The id of the map last won; 0 for none.
    int justWonMap = 0;

private:
    List<Ref<MapData>> AllMaps() const { return m_MapsGroup.ChildrenOf<MapData>(); }

    DataGroup& m_MapsGroup = AddData<DataGroup>(0);
    IntegerData& m_CurrentMapId = AddData<IntegerData>(1, 1);
    IntegerData& m_DeathCount = AddData<IntegerData>(2);
};

}  // namespace BW::Data
