#pragma once

#include "framework/Namespaces.h"

namespace BW::Data {

/// The enemies that are planned for one wave.
struct WaveDefinition {
    explicit WaveDefinition(int index) : index(index) {}

    /// Leaves `actualSpawnPt` to the caller.
    void AddEnemy(int id) { ++enemiesTotal[id]; }
    /// Every enemy's id, shuffled anew at each call.
    List<int> GetEnemiesOrder() const;

    /// Its place in its area, from 0.
    int index;
    int actualSpawnPt = 0;
    /// Counts by enemy id.
    OrderedMap<int, int> enemiesTotal;
};

}  // namespace BW::Data
