#pragma once

#include "data/ids/EnemyIds.h"

namespace BW {

/// Makes the next battle a test of one enemy. Only the debug console sets it, and nothing stores it.
struct TestEnemyConfig {
    /// The special modes then end in victory after their first area.
    bool enabled = false;

    /// Replaces each campaign area's own boss flag.
    bool bossArea = false;

    /// Above 0, every wave is `number` of this enemy and nothing else.
    IDs::EnemyID enemyId{};
    int number = 0;

    /// Above 0, the battle opens with the level-up pick for this level, unless a map test names its own.
    int playerLevel = 0;
};

}  // namespace BW
