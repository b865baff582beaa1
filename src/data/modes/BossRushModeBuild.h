#pragma once

#include "data/modes/AreaBuild.h"

namespace BW::Data {

/// The plan of a boss rush: for each area, one wave of all its bosses.
struct BossRushModeBuild : SpecialModeBuild {
    void Init(int bossLevel);
};

}  // namespace BW::Data
