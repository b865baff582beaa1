#pragma once

#include "data/campaign/AreaData.h"
#include "data/campaign/MapDefinition.h"
#include "data/progress/Stylist.h"
#include "data/save/fields/ObjectData.h"

namespace BW::Data {

/// The player's progress in one campaign map, whose id it shares. `hard` chooses the difficulty throughout.
class MapData : public DataGroup {
public:
    static constexpr int kMaxStars = 3;

    explicit MapData(int id);

    Shared<MapDefinition> Definition() const { return DataCollection::Instance().GetMap(Id()); }

    bool Unlocked() const { return m_Unlocked.Value() || Definition()->unlocked; }
    /// False when nothing changes.
    bool Unlock(bool value);
    bool HardModeUnlocked() const { return IsCompleted(false); }

    int Stars(bool hard) const { return Math::Clamp((hard ? m_StarHardMode : m_Star).Value(), 0, kMaxStars); }
    int Star() const { return Stars(false); }
    int StarHardMode() const { return Stars(true); }
    /// Seconds; 0 before the first win.
    int BestTime(bool hard) const { return (hard ? m_BestTimeHard : m_BestTime).Value(); }
    const StylistData& StylistRank(bool hard) const { return (hard ? m_StylistHard : m_Stylist).Value(); }

    List<Ref<AreaData>> GetAreas(bool hard) const { return AreasGroup(hard).ChildrenOf<AreaData>(); }
    List<Ref<AreaData>> GetAreasHaveRewards(bool hard) const;
    Ref<AreaData> GetArea(int areaId, bool hard) const { return AreasGroup(hard).GetData<AreaData>(areaId); }
    Ref<AreaData> GetNextArea(int areaId, bool hard) const;
    Ref<AreaData> GetNextArea(const AreaData& area, bool hard) const { return GetNextArea(area.Id(), hard); }
    Ref<AreaData> GetPrevArea(const AreaData& area, bool hard) const;

    /// The area that a run of a single area plays.
    Ref<AreaData> GetCurArea(bool hard) const { return GetArea(GetCurAreaId(hard), hard); }
    int GetCurAreaId(bool hard) const { return (hard ? m_CurrentAreaHard : m_CurrentArea).Value(); }
    void SetCurArea(const AreaData& area, bool hard) { (hard ? m_CurrentAreaHard : m_CurrentArea).SetValue(area.Id()); }

    int CountFinishedAreas(bool hard) const;
    bool IsCompleted(bool hard) const { return CountFinishedAreas(hard) == AreasGroup(hard).ChildCount(); }
    bool HasBossArea() const { return Definition()->HasBossArea(); }

    /// Whether some area's rewards wait to be claimed.
    bool HasAreaRewards(bool hard) const;
    bool CanClaimTopRewards(bool hard) const;
    bool ClaimedTopRewards(bool hard) const { return (hard ? m_ClaimedTopRewardsHard : m_ClaimedTopRewards).Value(); }
    /// What was granted; none when they cannot be claimed.
    std::optional<RewardList> ClaimTopRewards(bool hard);

    /// Records a run that ended in the area at a position, with that wave as its last completed one.
    /// `time` is in seconds. The caller saves afterwards.
    void SaveRecord(int areaIndex, int waveIndex, int deadCount, bool hard, int time, Stylist::Type stylist,
                    float stylistPt);

    void PostLoad() override;

    /// Whether the last recorded run was a win in the best time.
    bool hasNewBestTime = false;

private:
    DataGroup& AreasGroup(bool hard) const { return hard ? m_AreasHardGroup : m_AreasGroup; }
    /// Gives how many there are.
    int ClearAreasBefore(const AreaData& area, bool hard);
    void RecordClearedArea(const AreaData& area, int deadCount, bool hard);
    bool RecordTime(int time, bool hard);
    void OpenNextMap(bool hard) const;

    BoolData& m_Unlocked = AddData<BoolData>(1, Id() == 1);
    DataGroup& m_AreasGroup = AddData<DataGroup>(2);
    IntegerData& m_CurrentArea = AddData<IntegerData>(3, 1);
    DataGroup& m_AreasHardGroup = AddData<DataGroup>(4);
    IntegerData& m_CurrentAreaHard = AddData<IntegerData>(5);
    IntegerData& m_Star = AddData<IntegerData>(6);
    IntegerData& m_StarHardMode = AddData<IntegerData>(7);
    IntegerData& m_BestTime = AddData<IntegerData>(8);
    IntegerData& m_BestTimeHard = AddData<IntegerData>(9);
    BoolData& m_ClaimedTopRewards = AddData<BoolData>(10);
    BoolData& m_ClaimedTopRewardsHard = AddData<BoolData>(11);
    ObjectData<StylistData>& m_Stylist = AddData<ObjectData<StylistData>>(12);
    ObjectData<StylistData>& m_StylistHard = AddData<ObjectData<StylistData>>(13);
};

}  // namespace BW::Data
