#pragma once

#include "data/stats/BaseStats.h"
#include "data/stats/IStatsOwner.h"

namespace BW::Data {

/// The stat sheet of a character, a weapon or a skill: a field for each IDs::Mod. Fields that end in Inc are percents.
class TotalStats : public BaseStats {
public:
    /// The owner must outlive the sheet. Previews have none, and get no bonus that depends on one.
    explicit TotalStats(const IStatsOwner* owner = nullptr) : owner(owner) {}

    /// Also counts what the owner's weapon and full life add.
    float AtkBonus() const;
    float AtkTotal() const { return (atk + AtkBonus()) * (1 + atkTotalInc / 100); }
    float MoveSpeedBonus() const;
    /// Never less than a tenth of the base speed.
    float MoveSpeedTotal() const { return std::max(moveSpeed * 0.1f, moveSpeed + MoveSpeedBonus()); }
    int MaximumAmmoBonus() const;
    int MaximumAmmoTotal() const { return maximumAmmo + MaximumAmmoBonus(); }
    float SkillChargeTimeInc() const;

    float MaximumHPBonus() const { return maximumHp * maximumHpInc / 100; }
    float MaximumHPTotal() const { return maximumHp + MaximumHPBonus(); }
    float KnockBackResistanceBonus() const { return knockbackResistance * knockbackResistanceInc / 100; }
    float KnockBackResistanceTotal() const { return knockbackResistance + KnockBackResistanceBonus(); }
    float KnockBackBonus() const { return knockBack * knockbackInc / 100; }
    float KnockBackTotal() const { return knockBack + KnockBackBonus(); }
    float RangeBonus() const { return attackRange * attackRangeInc / 100; }
    float RangeTotal() const { return attackRange + RangeBonus(); }
    float CritChanceBonus() const { return critChance * critChanceInc / 100; }
    float CritChanceTotal() const { return critChance + CritChanceBonus(); }
    float ProjectileSpeedBonus() const { return projectileSpeed * projectileSpeedInc / 100; }
    float ProjectileSpeedTotal() const { return projectileSpeed + ProjectileSpeedBonus(); }
    float ReloadTimeBonus() const { return reloadTime * reloadTimeInc / 100; }
    float ReloadTimeTotal() const { return reloadTime + ReloadTimeBonus(); }
    float MagazineBonus() const { return magazine * magazineInc / 100; }
    float MagazineTotal() const { return magazine + MagazineBonus(); }
    /// The shots that a full magazine holds: the total, rounded.
    int MagazineCount() const { return Math::RoundToInt(MagazineTotal()); }
    float FireRateBonus() const { return fireRate * fireRateInc / 100; }
    float FireRateTotal() const { return fireRate + FireRateBonus(); }
    float CritMultiplierBonus() const { return critMultiplier * critMultiplierInc / 100; }
    float CritMultiplierTotal() const { return critMultiplier + CritMultiplierBonus(); }
    float AccuracyBonus() const { return accuracy * accuracyInc / 100; }
    float AccuracyTotal() const { return accuracy + AccuracyBonus(); }

    const IStatsOwner* owner;

    float maximumHp = 0;
    float maximumHpInc = 0;
    float atk = 0;
    float atkInc = 0;
    float knockBack = 0;
    float knockbackInc = 0;
    float knockbackResistance = 0;
    float knockbackResistanceInc = 0;
    float attackRange = 0;
    float attackRangeInc = 0;
    float critChance = 0;
    float critChanceInc = 0;
    float moveSpeed = 0;
    float moveSpeedInc = 0;
    float projectileSpeed = 0;
    float projectileSpeedInc = 0;
    float reloadTime = 0;
    float reloadTimeInc = 0;
    float magazine = 0;
    float magazineInc = 0;
    float fireRate = 0;
    float fireRateInc = 0;
    float critMultiplier = 0;
    float critMultiplierInc = 0;
    float dodgeChance = 0;
    float accuracy = 0;
    float accuracyInc = 0;
    float instantKillChance = 0;
    float fastLevelUp = 0;
    float skillChargeTimeInc = 0;
    float atkTotalInc = 0;
    float aoeRadius = 0;
    float slowEnemyProjectiles = 0;
    float instantReloadChance = 0;
    float slowEnemies = 0;
    float reloadXInvincible = 0;  ///< Seconds.
    float epicBonusRate = 0;
    float morePlayerExp = 0;
    float moreGold = 0;
    float atkIncMachineGun = 0;
    float atkIncShotgun = 0;
    float atkIncSniper = 0;
    float atkIncHandgun = 0;
    float moveSpeedIncMachineGun = 0;
    float moveSpeedIncShotgun = 0;
    float moveSpeedIncSniper = 0;
    float moveSpeedIncHandgun = 0;
    float atkIncFullLife = 0;
    float skillChargeTimeInc1Life = 0;
    float fullChargeInvincible = 0;  ///< Seconds.
    float evolAtkInc = 0;
    float evolAttackRangeInc = 0;

    // Counts, and switches that are on above 0.
    int maximumAmmo = 0;
    int maximumAmmoInc = 0;
    int piercing = 0;
    int guard = 0;
    int invincible = 0;
    int instantReload = 0;
    int bonusLife = 0;
    int autoSkill = 0;
    int projectileSpread = 0;
    int projectileRicochet = 0;
    int god = 0;
    int projectileParallel = 0;
    int additionalShoot = 0;
    int paralyzed = 0;
    int autoCharge = 0;
    int movingAttack = 0;
    int projectileHoming = 0;

    // The summed parameters of one power-up each.
    List<float> landMine = List<float>(4);         ///< Count, attack %, interval, radius.
    List<float> timerInvincible = List<float>(2);  ///< Duration, cooldown.
    List<float> corpseBlast = List<float>(3);      ///< Chance, attack %, radius.
    List<float> selfDestruction = List<float>(2);  ///< Attack %, radius; whole numbers.
    List<float> skyBeam = List<float>(4);          ///< Cooldown, strikes, attack %, radius.
    List<float> standstill = List<float>(3);       ///< Percent a stack, seconds a stack, most stacks.
    List<float> corpseShard = List<float>(3);      ///< Chance, attack %, count.
    List<float> paralyzeChance = List<float>(3);
    List<float> reloadXAttack = List<float>(2);     ///< Attack %, seconds.
    List<float> reloadXAgile = List<float>(3);      ///< Speed %, dodge chance, seconds.
    List<float> fullChargeXAgile = List<float>(2);  ///< Speed %, dodge chance.
    List<float> fullChargeAttack = List<float>(2);  ///< Attack %, fire rate %.
    List<float> coreExplosion = List<float>(2);
    List<float> shardedProjectile = List<float>(2);
    List<float> explosiveProjectile = List<float>(2);
    List<float> auraFire = List<float>(2);  ///< Radius, attack % a second.
    List<float> missile = List<float>(3);   ///< Attack %, radius, cooldown.
    List<float> molotov = List<float>(3);   ///< Attack %, radius, cooldown.
    List<float> drone = List<float>(2);
    List<float> boomerang = List<float>(3);
    List<float> swingBlade = List<float>(4);   ///< Attack %, blades, lifetime, cooldown.
    List<float> boucingBall = List<float>(2);  ///< Attack %, cooldown.

protected:
    bool AddModAndValues(int id, const List<float>& values) override;
    bool RemoveModAndValues(int id, const List<float>& values) override;

private:
    class Change;

    /// False for an unknown id.
    bool Apply(int id, const Change& change);
    float ForOwnersWeapon(float handgun, float machineGun, float shotgun, float sniper) const;
};

}  // namespace BW::Data
