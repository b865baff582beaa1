/*
 * Records how runs change a map's progress and what they open next. SaveRecord marks areas as
 * cleared first, because stars, the current area and the completion test depend on those marks; a
 * completed map then unlocks the next one through MapsGroup. Three stars in turn make the top
 * rewards claimable, if the map has any.
 */
#include "data/campaign/MapData.h"

#include "data/GameData.h"
#include "data/campaign/MapsGroup.h"
#include "data/definitions/Search.h"
#include "data/economy/LogicAPI.h"
#include "data/events/ProgressEvents.h"
#include "data/events/TaskEvents.h"
#include "framework/debug/Debug.h"

namespace BW::Data {

MapData::MapData(int id) : DataGroup(id) {
    for (const auto& area : Definition()->GetAreas()) m_AreasGroup.AddData<AreaData>(area, false);
    for (const auto& area : Definition()->GetAreasHard()) m_AreasHardGroup.AddData<AreaData>(area, true);
}

// Fills gaps in a map still stored as locked: the areas before the furthest cleared one are
// cleared too, and the map opens if normal mode is then complete. With five areas of which only
// the fifth is cleared, the first four follow and the map unlocks, without an UnlockMapEvent.
void MapData::PostLoad() {
    DataGroup::PostLoad();
    if (m_Unlocked.Value()) return;
    for (const bool hard : {false, true}) {
        if (const auto furthest = LastWhere(GetAreas(hard), std::mem_fn(&AreaData::Cleared)))
            ClearAreasBefore(*furthest, hard);
    }
    m_Unlocked.SetValue(IsCompleted(false));
}

bool MapData::Unlock(bool value) {
    if (m_Unlocked.Value() == value) return false;
    m_Unlocked.SetValue(value);
    if (value) EventDispatcher::Raise(UnlockMapEvent(Id()));
    return true;
}

List<Ref<AreaData>> MapData::GetAreasHaveRewards(bool hard) const {
    return AllWhere(GetAreas(hard), [](const AreaData& area) { return !area.GetRewards().empty(); });
}

Ref<AreaData> MapData::GetNextArea(int areaId, bool hard) const {
    // Takes the first larger id, so gaps are fine but the areas must stand in ascending order;
    // after the last one the result is empty.
    return FirstWhere(GetAreas(hard), [areaId](const AreaData& other) { return other.Id() > areaId; });
}

Ref<AreaData> MapData::GetPrevArea(const AreaData& area, bool hard) const {
    return LastWhere(GetAreas(hard), [&](const AreaData& other) { return other.Id() < area.Id(); });
}

int MapData::CountFinishedAreas(bool hard) const {
    return AllWhere(GetAreas(hard), std::mem_fn(&AreaData::Cleared)).Count();
}

bool MapData::HasAreaRewards(bool hard) const {
    return AnyWhere(GetAreasHaveRewards(hard), std::mem_fn(&AreaData::CanClaimRewards));
}

bool MapData::CanClaimTopRewards(bool hard) const {
    return !ClaimedTopRewards(hard) && !Definition()->topRewardTypes.empty() && Stars(hard) == kMaxStars;
}

std::optional<RewardList> MapData::ClaimTopRewards(bool hard) {
    if (!CanClaimTopRewards(hard)) return std::nullopt;
    (hard ? m_ClaimedTopRewardsHard : m_ClaimedTopRewards).SetValue(true);
    return LogicAPI::CollectRewards(Definition()->GetTopRewards(), true);
}

void MapData::SaveRecord(int areaIndex, int waveIndex, int deadCount, bool hard, int time, Stylist::Type stylist,
                         float stylistPt) {
    MapsGroup& maps = GameData::Instance()->MapsGroup();
    const List<Ref<AreaData>> areas = GetAreas(hard);
    bool won = false;
    if (areas.HasIndex(areaIndex)) {
        AreaData& area = *areas[areaIndex];
        // Waves count from 0: with five waves the run is won at index 4.
        won = waveIndex >= area.definition->totalWaves - 1;
        if (won) area.Clear(true);
        // The areas before this one are cleared even after a loss. The reported number leaves out
        // the area itself.
        EventDispatcher::Raise(TaskReportedEvent(IDs::TASK_CLEAR_AREAS, 0, ClearAreasBefore(area, hard)));
        if (area.Cleared()) RecordClearedArea(area, deadCount, hard);
    } else {
        Debug::LogError("Something wrong here!");
    }
    // A lost run stops at the first operand and leaves the best time alone.
    hasNewBestTime = won && RecordTime(time, hard);

    if (IsCompleted(hard)) {
        OpenNextMap(hard);
        if (won) {
            maps.justWonMap = Id();
            EventDispatcher::Raise(TaskReportedEvent(IDs::TASK_COMPLETE_MAP, Id(), 1));
        }
    }

    StylistData& bestStyle = (hard ? m_StylistHard : m_Stylist).Value();
    // Only a higher rank replaces the record; more points at the same rank do not. The reference
    // writes straight into the stored value.
    if (bestStyle.rank < stylist) bestStyle = {stylistPt, stylist};
    maps.AddDeaths(deadCount);
}

int MapData::ClearAreasBefore(const AreaData& area, bool hard) {
    const auto earlier = AllWhere(GetAreas(hard), [&](const AreaData& other) { return other.Id() < area.Id(); });
    for (const Ref<AreaData>& other : earlier) other->Clear(true);
    return earlier.Count();
}

void MapData::RecordClearedArea(const AreaData& area, int deadCount, bool hard) {
    // No deaths earn 3 stars, one or two earn 2, more earn 1. A better old result stays: after 2
    // stars, a run with four deaths leaves 2.
    const int stars = deadCount == 0 ? 3 : deadCount <= 2 ? 2 : 1;
    (hard ? m_StarHardMode : m_Star).SetValue(std::max(Stars(hard), stars));
    const Ref<AreaData> next = GetNextArea(area, hard);
    SetCurArea(next ? *next : area, hard);
}

bool MapData::RecordTime(int time, bool hard) {
    if (BestTime(hard) <= 0 || time < BestTime(hard)) (hard ? m_BestTimeHard : m_BestTime).SetValue(time);
    // Compared after the update, so equalling the record counts: with 90 stored, 80 and 90 give
    // true, 95 gives false.
    return time == BestTime(hard);
}

void MapData::OpenNextMap(bool hard) const {
    MapsGroup& maps = GameData::Instance()->MapsGroup();
    if (const Ref<MapData> next = maps.GetNextMap(Id())) {
        // Does nothing to a map that is already open, while the selection below moves on
        // regardless.
        next->Unlock(true);
        maps.SetCurrentMap(next->Id(), hard);
    }
}

}  // namespace BW::Data
