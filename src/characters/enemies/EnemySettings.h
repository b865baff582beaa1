#pragma once

#include "battle/loot/LootType.h"
#include "data/enemies/EnemyAttackDefinition.h"
#include "data/ids/EnemyIds.h"
#include "data/stats/LinkedMod.h"

namespace BW::Data {
struct EnemyDefinition;
}

namespace BW::GamePlay {

/// The numbers of one spawn of an enemy.
struct EnemySettings {
    EnemySettings() = default;
    /// From the definition alone, with no bonus for the run's difficulty.
    EnemySettings(const EnemyDefinition& definition, int level);

    /// Adds to the modifier of that id, element by element, or appends a new one.
    void AddModAndValues(int modId, const List<float>& values);
    void RemoveModAndValues(int modId, const List<float>& values);
    /// Replaces what the source gave to that modifier before.
    void AddLinkedMod(int sourceId, int modId, const List<float>& values);

    int id = 0;
    int level = 0;
    IDs::EnemyType enemyType{};
    float exp = 0;
    /// What it is worth to the style meter.
    float spawnPt = 0;
    OrderedMap<LootType, float> drops;
    /// The percentages of hit points at which its attacks change, ascending.
    List<int> hpPhases;
    List<Mod> mods;
    List<LinkedMod> linkedMods;
    /// Contact damage.
    float baseAtk = 0;
    List<EnemyAttackDefinition> attacks;
};

}  // namespace BW::GamePlay
