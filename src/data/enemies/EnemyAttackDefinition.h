#pragma once

#include "framework/Namespaces.h"

namespace BW::Data {

/// A row of "Data/EnemyAttacks".
struct EnemyAttackDefinition {
    static void Describe(Fields<EnemyAttackDefinition>& fields) {
        fields.Add("enemyId", &EnemyAttackDefinition::enemyId);
        fields.Add("controller", &EnemyAttackDefinition::controller);
        fields.Add("atk", &EnemyAttackDefinition::atk);
        fields.Add("atkRange", &EnemyAttackDefinition::atkRange);
        fields.Add("atksPerSecond", &EnemyAttackDefinition::atksPerSecond);
        fields.Add("projectileSpeed", &EnemyAttackDefinition::projectileSpeed);
        fields.Add("reloadTime", &EnemyAttackDefinition::reloadTime);
        fields.Add("magazine", &EnemyAttackDefinition::magazine);
        fields.Add("minHpCondition", &EnemyAttackDefinition::minHpCondition);
        fields.Add("maxHpCondition", &EnemyAttackDefinition::maxHpCondition);
        fields.Add("projectileSpread", &EnemyAttackDefinition::projectileSpread);
        fields.Add("aoeRadius", &EnemyAttackDefinition::aoeRadius);
        fields.Add("fireProjectile", &EnemyAttackDefinition::fireProjectile);
    }

    int enemyId = 0;
    /// The name of the attack's object in the enemy's template.
    std::string controller;
    float atk = 0;
    float atkRange = 0;
    float atksPerSecond = 0;
    float projectileSpeed = 0;
    /// Seconds.
    float reloadTime = 0;
    /// Attacks between two reloads.
    int magazine = 0;
    /// It is used above this percentage of hit points...
    int minHpCondition = 0;
    /// ...and up to this one; 0 means always.
    int maxHpCondition = 0;
    /// Shots beyond the first.
    int projectileSpread = 0;
    float aoeRadius = 0;
    bool fireProjectile = false;
};

}  // namespace BW::Data
