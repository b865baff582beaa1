/*
 * Holds the campaign's maps, one for each map definition, and answers which comes next, which is
 * chosen and how far the player has got.
 */
#include "data/campaign/MapsGroup.h"

#include "data/definitions/Search.h"

namespace BW::Data {

MapsGroup::MapsGroup(int id) : DataGroup(id) {
    for (const auto& map : DataCollection::Instance().maps) m_MapsGroup.AddData<MapData>(map->id);
}

List<Ref<MapData>> MapsGroup::GetMaps(bool onlyUnlocked) const {
    return AllWhere(AllMaps(),
                    [=](const MapData& map) { return map.Definition()->visible && (!onlyUnlocked || map.Unlocked()); });
}

Ref<MapData> MapsGroup::GetNextMap(int mapId) const {
    // Relies on maps in ascending id order; past the last map the result is empty.
    return FirstWhere(AllMaps(), [mapId](const MapData& map) { return map.Id() > mapId; });
}

Ref<MapData> MapsGroup::GetPrevMap(int mapId) const {
    return LastWhere(AllMaps(), [mapId](const MapData& map) { return map.Id() < mapId; });
}

Ref<MapData> MapsGroup::GetCurrentMap() const {
    // A stored id that matches no map falls back to the last visible, unlocked map, then to the
    // first of all, so at least one map must exist.
    if (const Ref<MapData> chosen = GetMap(m_CurrentMapId.Value())) return chosen;
    const List<Ref<MapData>> open = GetMaps(true);
    return open.empty() ? AllMaps().front() : open.back();
}

void MapsGroup::SetCurrentMap(int id, bool hard) {
    m_CurrentMapId.SetValue(id);
    hardMode = hard;
}

void MapsGroup::UnlockAll() {
    for (const Ref<MapData>& map : AllMaps()) map->Unlock(true);
}

bool MapsGroup::HasAreaArewards(bool hard) const {
    return AnyWhere(AllMaps(),
                    [hard](const MapData& map) { return map.HasAreaRewards(hard) || map.CanClaimTopRewards(hard); });
}

int MapsGroup::GetProgressScore() const {
    int score = 0;
    for (const Ref<MapData>& map : AllMaps()) {
        const int cleared = map->CountFinishedAreas(false);
        // The map outweighs its areas: 7 cleared in map 3 score 307, more than 20 in map 2 with
        // 220. This holds while a map has fewer than 100 areas.
        if (cleared > 0) score = std::max(score, map->Id() * 100 + cleared);
    }
    return score;
}

}  // namespace BW::Data
