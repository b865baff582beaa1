#pragma once

#include "combat/attacks/AimingSettings.h"
#include "combat/attacks/AttackSettings.h"

namespace BW::GamePlay {

/// What a damaging object needs to roll its hits. Chances are percents.
struct DamagerSettings {
    explicit DamagerSettings(float atk = 0) : atk(atk) {}
    explicit DamagerSettings(const AttackSettings& attack);

    float atk = 0;
    float critMultiplier = 1;
    float knockback = 0;
    float critChance = 0;
    float instantKillChane = 0;
    bool ignoreDodge = false;
    AttackSettings::Paralyze paralyze;
    float aoeRadius = 0;
};

/// The numbers of a shot. The shots of one volley share a record.
struct ProjectileSettings : DamagerSettings {
    /// How much further than its attack's range a shot flies.
    static constexpr float kRangeFactor = 1.5f;

    ProjectileSettings() = default;
    explicit ProjectileSettings(const AttackSettings& attack, const AimingSettings& aim = {});

    /// A copy for the parts and ricochets of a shot. They stop at obstacles, even if it does not.
    Shared<ProjectileSettings> CopyForChild() const;

    // What a flight and a hit read comes first, next to the damage, so that a hit reads one block of memory or two.

    float speed = 30;
    float maxRange = 30;
    /// The characters that it may hit.
    int maxPiercing = 1;
    /// Ricochets left.
    int projectileRicochet = 0;
    bool pierceObstacle = false;
    bool homing = false;
    std::optional<Vec3> targetPos;
    std::optional<Vec3> targetMoveSpeed;
};

/// The numbers of a blast or a field.
struct ExplosionSetings : DamagerSettings {
    explicit ExplosionSetings(const AttackSettings& attack) : DamagerSettings(attack) {}
    explicit ExplosionSetings(const DamagerSettings& damage) : DamagerSettings(damage) {}

    /// Seconds for which a field lasts.
    float effectDuration = 0;
};

}  // namespace BW::GamePlay
