/*
 * Fills an attack's numbers from one of two sources: an enemy's definition, once, or the hero's
 * total stats, through Assign, which can be repeated on the same record. Percentages are clamped
 * and counts of extras become totals on the way.
 */
#include "combat/attacks/AttackSettings.h"

#include "data/enemies/EnemyAttackDefinition.h"
#include "data/stats/TotalStats.h"

namespace BW::GamePlay {

// What the definition lacks keeps its default, so `maximumAmmo` stays 0 and an enemy's ammunition
// is unlimited. The spread counts extra shots: 0 becomes a fan of 1.
AttackSettings::AttackSettings(const EnemyAttackDefinition& definition)
    : atksPerSecond(definition.atksPerSecond),
      atk(definition.atk),
      range(definition.atkRange),
      reloadTime(definition.reloadTime),
      magazine(definition.magazine),
      condition{definition.minHpCondition, definition.maxHpCondition},
      projectileSpread(definition.projectileSpread + 1),
      projectileSpeed(definition.projectileSpeed),
      aoeRadius(definition.aoeRadius) {}

void AttackSettings::Assign(const TotalStats& stats) {
    atksPerSecond = stats.FireRateTotal();
    atk = stats.AtkTotal();
    critMultiplier = stats.CritMultiplierTotal();
    range = stats.RangeTotal();
    knockback = stats.KnockBackTotal();
    critChance = Math::Clamp(stats.CritChanceTotal(), 0, 100);
    reloadTime = stats.ReloadTimeTotal();
    ignoreDodge = false;
    animationSpeedInc = stats.fireRateInc;
    magazine = stats.MagazineCount();
    maximumAmmo = stats.MaximumAmmoTotal();
    instantReload = stats.instantReload > 0;
    instantReloadChance = stats.instantReloadChance;
    instantKillChane = stats.instantKillChance;
    // Reads the first three values, so the list must hold at least that many.
    paralyze = Paralyze(stats.paralyzeChance);
    // Piercing counts the victims after the first: 0 still hits 1, and 2 hits 3.
    maxPiercing = stats.piercing + 1;
    projectileSpread = stats.projectileSpread + 1;
    projectileSpeed = stats.ProjectileSpeedTotal();
    projectileRicochet = stats.projectileRicochet;
    projectileParallel = stats.projectileParallel;
    accuracy = Math::Clamp(stats.AccuracyTotal(), 0, 100);
    aoeRadius = stats.aoeRadius;
    additionalShoot = stats.additionalShoot;
    homingProjectile = stats.projectileHoming > 0;
}

}  // namespace BW::GamePlay
