#pragma once

#include "data/stats/AttributeParse.h"

namespace BW::Data {

/// An attribute row whose growth has no limit. Talents use its `max` for their number of steps.
struct ModParse : AttributeParse {
    List<float> GetFirstBonus() const { return ToMod().values; }
    List<float> GetUpgradeBonus() const { return increases.empty() ? List<float>{increase} : increases; }

protected:
    bool CapsGrowth() const override { return false; }
};

}  // namespace BW::Data
