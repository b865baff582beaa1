#pragma once

#include "framework/Namespaces.h"

namespace BW::Data {
class TotalStats;
struct EnemyAttackDefinition;
}  // namespace BW::Data

namespace BW::GamePlay {

/// Every number of one attack. Chances are percents. Some attacks change their record, so no two may share one.
struct AttackSettings {
    /// What a hit may do to its victim's legs.
    struct Paralyze {
        Paralyze() = default;
        explicit Paralyze(const List<float>& values)
            : chance(values[0]), duration(values[1]), moveSpeedDec(values[2]) {}

        float chance = 0;
        float duration = 0;
        float moveSpeedDec = 0;
    };

    /// The owner's health, in percent, above `minHP` and up to `maxHP`. A `maxHP` of 0 always holds.
    struct Condition {
        int minHP = 0;
        int maxHP = 0;
    };

    explicit AttackSettings(float atk = 0) : atk(atk) {}
    explicit AttackSettings(const TotalStats& stats) { Assign(stats); }
    explicit AttackSettings(const EnemyAttackDefinition& definition);

    /// Overwrites all but the condition.
    void Assign(const TotalStats& stats);

    float atksPerSecond = 0;
    float atk = 0;
    float critMultiplier = 1;
    /// The target must be this near. Shots fly half as far again.
    float range = 0;
    float knockback = 0;
    float critChance = 0;
    /// Seconds; at 0 an empty magazine refills at once.
    float reloadTime = 0;
    bool ignoreDodge = false;
    /// Percent by which aiming is shortened.
    float animationSpeedInc = 0;
    int magazine = 0;
    /// With the magazine; 0 is unlimited.
    int maximumAmmo = 0;
    bool instantReload = false;
    float instantReloadChance = 0;
    float instantKillChane = 0;
    Paralyze paralyze;
    Condition condition;
    /// The characters that one shot may hit.
    int maxPiercing = 0;
    /// The shots of a fan.
    int projectileSpread = 0;
    float projectileSpeed = 0;
    int projectileRicochet = 0;
    /// Extra shots, side by side.
    int projectileParallel = 0;
    /// Extra shots, behind the volley.
    int additionalShoot = 0;
    /// 100 aims exactly. Only the hero ever misses.
    float accuracy = 0;
    bool homingProjectile = false;
    float aoeRadius = 0;
};

}  // namespace BW::GamePlay
