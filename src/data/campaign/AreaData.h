#pragma once

#include "data/campaign/AreaDefinition.h"
#include "data/economy/RewardInfo.h"
#include "data/save/DataGroup.h"
#include "data/save/fields/ValueData.h"

namespace BW::Data {

class MapData;

/// The player's progress in one area of one difficulty. Its id is the area's.
class AreaData : public DataGroup {
public:
    AreaData(Shared<AreaDefinition> definition, bool hardMode)
        : DataGroup(definition->areaId), definition(definition), m_HardMode(hardMode) {}

    bool Claimed() const { return m_Claimed.Value(); }
    bool Cleared() const { return m_Cleared.Value(); }
    void Clear(bool cleared) { m_Cleared.SetValue(cleared); }

    Ref<MapData> GetMapData() const;
    Ref<AreaData> GetNextArea() const;
    Ref<AreaData> GetPrevArea() const;

    RewardList GetRewards() const;
    bool CanClaimRewards() const { return Cleared() && !Claimed(); }
    /// What was granted; none when it cannot be claimed.
    std::optional<RewardList> ClaimRewards();

    const Shared<AreaDefinition> definition;

private:
    mutable Ref<MapData> m_MapData;
    BoolData& m_Claimed = AddData<BoolData>(1);
    BoolData& m_Cleared = AddData<BoolData>(2);
    bool m_HardMode;
};

}  // namespace BW::Data
