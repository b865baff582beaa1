/*
 * Copies an attack's numbers into the records that damaging objects carry, so that a shot or blast
 * reads its own record and not the attack.
 */
#include "combat/damage/DamagerSettings.h"

namespace BW::GamePlay {

DamagerSettings::DamagerSettings(const AttackSettings& attack)
    : atk(attack.atk),
      critMultiplier(attack.critMultiplier),
      knockback(attack.knockback),
      critChance(attack.critChance),
      instantKillChane(attack.instantKillChane),
      ignoreDodge(attack.ignoreDodge),
      paralyze(attack.paralyze),
      aoeRadius(attack.aoeRadius) {}

// A range of 10 gives a maxRange of 15. Obstacle piercing is not taken from the attack and stays
// off.
ProjectileSettings::ProjectileSettings(const AttackSettings& attack, const AimingSettings& aim)
    : DamagerSettings(attack),
      speed(attack.projectileSpeed),
      maxRange(attack.range * kRangeFactor),
      maxPiercing(attack.maxPiercing),
      projectileRicochet(attack.projectileRicochet),
      homing(attack.homingProjectile),
      targetPos(aim.targetPos),
      targetMoveSpeed(aim.targetMoveSpeed) {}

Shared<ProjectileSettings> ProjectileSettings::CopyForChild() const {
    // A new record, because the volley shares this one and a change to it would reach every shot.
    const auto copy = MakeShared<ProjectileSettings>(*this);
    copy->pierceObstacle = false;
    return copy;
}

}  // namespace BW::GamePlay
