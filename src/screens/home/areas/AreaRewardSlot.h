#pragma once

#include "data/campaign/AreaData.h"
#include "data/campaign/MapData.h"

namespace BW::UI {

/// One row of the area-rewards list: a map's header, one of its rewarded areas, or its top rewards.
struct AreaRewardSlot {
    static AreaRewardSlot Header(std::string displayName) { return {.displayName = std::move(displayName)}; }
    static AreaRewardSlot Area(Ref<AreaData> area) { return {.areaData = area}; }
    static AreaRewardSlot Top(Ref<MapData> map, bool hard) { return {.mapData = map, .hardMode = hard}; }

    /// Only a header has one.
    std::string displayName;
    Ref<AreaData> areaData;
    Ref<MapData> mapData;
    bool hardMode = false;
};

}  // namespace BW::UI
