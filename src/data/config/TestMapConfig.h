#pragma once

namespace BW {

/// Makes the next campaign battle a test of one map. Only the debug console sets it, and nothing stores it.
struct TestMapConfig {
    bool IsActive() const { return enabled && mapId > 0; }

    bool enabled = false;

    /// The battle clamps it to the maps that exist.
    int mapId = 0;

    /// 0 plays every area of the map.
    int areaId = 0;

    /// Above 0, the battle opens with the level-up pick for this level.
    int playerLevel = 0;
};

}  // namespace BW
