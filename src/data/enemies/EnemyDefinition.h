#pragma once

#include "data/enemies/EnemyAttackDefinition.h"
#include "data/progress/CharacterDefinition.h"

namespace BW::Data {

/// A row of "Data/EnemiesV2": a robot, a sentry or a boss.
struct EnemyDefinition : CharacterDefinition {
    static void Describe(Fields<EnemyDefinition>& fields);

    List<Mod> GetMods(int level) const override;
    float CalcEnemyMaximumHP(float base, int level) const;
    bool HasRangedAttack() const;

    std::string prefabName;
    /// What it costs in a wave's budget, and the battle experience that it is worth.
    int spawnPt = 0;
    int contactDmg = 0;
    float droppedCoin = 0;
    float droppedGem = 0;
    float droppedExp = 0;
    /// Filled from "Data/EnemyAttacks".
    List<EnemyAttackDefinition> attacks;
    IDs::EnemyType type{};
    /// The share of `hp` that each level above the first adds.
    float hpMultiplier = 0;
    /// What each level above the first adds to that share.
    float hpMultiplierInc = 0;
};

}  // namespace BW::Data
