/*
 * Turns modifier ids with their value lists into sums on a stat sheet, and works out the bonuses
 * that depend on the owner. Adding and removing both go through Apply, which picks the field for
 * an id, while a Change carries the values, the sign and the ways to convert them. A removal must
 * get the same values as its addition to take out the same amount. Percents are only summed here
 * and are applied when a bonus is read, so modifiers can come in any order.
 */
#include "data/stats/TotalStats.h"

#include "engine/core/Strings.h"
#include "framework/debug/Debug.h"

namespace BW::Data {

/// The values of a modifier on their way into, or out of, a field. Each way of applying them returns true.
class TotalStats::Change {
public:
    /// `sign` is 1 to add and -1 to remove.
    Change(const List<float>& values, int sign) : m_Values(values), m_Sign(sign) {}

    bool Amount(float& field) const { return Add(field, At(0)); }
    // Drops the fraction before the sign is applied, so 2.7 adds 2 and later takes away 2. Each
    // modifier is cut by itself: two of 0.5 add nothing, not 1.
    bool Truncated(int& field) const { return Add(field, Math::TruncToInt(At(0))); }
    // 2.7 adds 3. The sign comes in after the rounding, so a removal matches its addition however
    // halves are rounded.
    bool Rounded(int& field) const { return Add(field, Math::RoundToInt(At(0))); }

    // Sums the sources that keep a switch on: two at 1 each make 2, and losing one leaves it on at
    // 1.
    bool Counter(int& field, std::string_view name) const {
        Truncated(field);
        // If one removal too many left -1, the next source would bring the field only to 0 and the
        // switch would stay off.
        if (m_Sign < 0 && field < 0) {
            field = 0;
            Debug::LogError(Format("{0} should not be negative!", name));
        }
        return true;
    }

    // The field sets the length, not the modifier: values {1, 50} on a field of four change the
    // first two, and values past its end are ignored.
    bool Elements(List<float>& field) const {
        for (int i = 0; i < field.Count(); ++i) Add(field[i], At(i));
        return true;
    }

    // As Elements, but each value loses its fraction first: 1.9 adds 1.
    bool WholeElements(List<float>& field) const {
        for (int i = 0; i < field.Count(); ++i) Add(field[i], std::trunc(At(i)));
        return true;
    }

private:
    // A missing value counts as 0, so a short or empty list leaves those places unchanged.
    float At(int index) const { return m_Values.HasIndex(index) ? m_Values[index] : 0; }

    // Both parameters share one type, so a float amount for an int field does not compile; the
    // caller has to choose between truncating and rounding.
    template <class Number>
    bool Add(Number& field, Number amount) const {
        field += m_Sign * amount;
        return true;
    }

    // A reference, not a copy: a Change must not outlive its list. Both callers build it just for
    // the call to Apply.
    const List<float>& m_Values;
    int m_Sign;
};

bool TotalStats::AddModAndValues(int id, const List<float>& values) {
    BaseStats::AddModAndValues(id, values);
    // Only logged: the call goes on, and the result still tells whether the id is known.
    if (values.empty()) Debug::LogError(Format("Mod {0} has no values", static_cast<IDs::Mod>(id)));
    const bool known = Apply(id, Change(values, 1));
    // Runs after Apply because it reads the sums: with a duration of 2 on the sheet and 1 added,
    // AddCircleMod gets 3.
    if (id == IDs::MOD_TIMER_INVINCIBLE) {
        AddCircleMod(id, IDs::MOD_INVINCIBLE, 1, timerInvincible[0], timerInvincible[1]);
    }
    return known;
}

bool TotalStats::RemoveModAndValues(int id, const List<float>& values) {
    BaseStats::RemoveModAndValues(id, values);
    const bool known = Apply(id, Change(values, -1));
    // Names the same pair of ids as the addition did; the duration and cooldown are not needed.
    if (id == IDs::MOD_TIMER_INVINCIBLE) RemoveCicleMod(id, IDs::MOD_INVINCIBLE);
    return known;
}

// A known id returns from inside the switch; one without a case falls out of it to the error
// below. A new IDs::Mod therefore needs a case here as well as a field.
bool TotalStats::Apply(int id, const Change& change) {
    switch (static_cast<IDs::Mod>(id)) {
        case IDs::MOD_MAXIMUM_HP: return change.Amount(maximumHp);
        case IDs::MOD_MAXIMUM_HP_INC: return change.Amount(maximumHpInc);
        case IDs::MOD_ATK: return change.Amount(atk);
        case IDs::MOD_ATK_INC: return change.Amount(atkInc);
        case IDs::MOD_KNOCKBACK: return change.Amount(knockBack);
        case IDs::MOD_KNOCKBACK_INC: return change.Amount(knockbackInc);
        case IDs::MOD_KNOCKBACK_RESISTANCE: return change.Amount(knockbackResistance);
        case IDs::MOD_KNOCKBACK_RESISTANCE_INC: return change.Amount(knockbackResistanceInc);
        case IDs::MOD_ATTACK_RANGE: return change.Amount(attackRange);
        case IDs::MOD_ATTACK_RANGE_INC: return change.Amount(attackRangeInc);
        case IDs::MOD_CRIT_CHANCE: return change.Amount(critChance);
        case IDs::MOD_CRIT_CHANCE_INC: return change.Amount(critChanceInc);
        case IDs::MOD_MOVE_SPEED: return change.Amount(moveSpeed);
        case IDs::MOD_MOVE_SPEED_INC: return change.Amount(moveSpeedInc);
        case IDs::MOD_PROJECTILE_SPEED: return change.Amount(projectileSpeed);
        case IDs::MOD_PROJECTILE_SPEED_INC: return change.Amount(projectileSpeedInc);
        case IDs::MOD_RELOAD_TIME: return change.Amount(reloadTime);
        case IDs::MOD_RELOAD_TIME_INC: return change.Amount(reloadTimeInc);
        case IDs::MOD_MAGAZINE: return change.Amount(magazine);
        case IDs::MOD_MAGAZINE_INC: return change.Amount(magazineInc);
        case IDs::MOD_MAXIMUM_AMMO: return change.Rounded(maximumAmmo);
        case IDs::MOD_MAXIMUM_AMMO_INC: return change.Rounded(maximumAmmoInc);
        case IDs::MOD_FIRE_RATE: return change.Amount(fireRate);
        case IDs::MOD_FIRE_RATE_INC: return change.Amount(fireRateInc);
        case IDs::MOD_PIERCING: return change.Rounded(piercing);
        case IDs::MOD_CRIT_MULTIPLIER: return change.Amount(critMultiplier);
        case IDs::MOD_CRIT_MULTIPLIER_INC: return change.Amount(critMultiplierInc);
        case IDs::MOD_GUARD: return change.Truncated(guard);
        case IDs::MOD_DODGE_CHANCE: return change.Amount(dodgeChance);
        case IDs::MOD_ACCURACY: return change.Amount(accuracy);
        case IDs::MOD_ACCURACY_INC: return change.Amount(accuracyInc);
        case IDs::MOD_INVINCIBLE: return change.Counter(invincible, "Invincible");
        case IDs::MOD_INSTANT_RELOAD: return change.Counter(instantReload, "instantReload");
        case IDs::MOD_LAND_MINE: return change.Elements(landMine);
        case IDs::MOD_BONUS_LIFE: return change.Truncated(bonusLife);
        case IDs::MOD_TIMER_INVINCIBLE: return change.Elements(timerInvincible);
        case IDs::MOD_INSTANT_KILL_CHANCE: return change.Amount(instantKillChance);
        case IDs::MOD_CORPSE_BLAST: return change.Elements(corpseBlast);
        case IDs::MOD_FAST_LEVEL_UP: return change.Amount(fastLevelUp);
        case IDs::MOD_SKILL_CHARGE_TIME_INC: return change.Amount(skillChargeTimeInc);
        case IDs::MOD_AUTO_SKILL: return change.Counter(autoSkill, "autoSkill");
        case IDs::MOD_SELF_DESTRUCTION: return change.WholeElements(selfDestruction);
        case IDs::MOD_PROJECTILE_SPREAD: return change.Truncated(projectileSpread);
        case IDs::MOD_SKY_BEAM: return change.Elements(skyBeam);
        case IDs::MOD_PROJECTILE_RICOCHET: return change.Truncated(projectileRicochet);
        case IDs::MOD_GOD: return change.Counter(god, "god");
        case IDs::MOD_STANDSTILL: return change.Elements(standstill);
        case IDs::MOD_ATK_TOTAL_INC: return change.Amount(atkTotalInc);
        case IDs::MOD_AOE_RADIUS: return change.Amount(aoeRadius);
        case IDs::MOD_CORPSE_SHARD: return change.Elements(corpseShard);
        case IDs::MOD_PROJECTILE_PARALLEL: return change.Truncated(projectileParallel);
        case IDs::MOD_ADDITIONAL_SHOOT: return change.Truncated(additionalShoot);
        case IDs::MOD_SLOW_PROJECTILES: return change.Amount(slowEnemyProjectiles);
        case IDs::MOD_INSTANT_RELOAD_CHANCE: return change.Amount(instantReloadChance);
        case IDs::MOD_PARALYZE_CHANCE: return change.Elements(paralyzeChance);
        case IDs::MOD_SLOW_ENEMIES: return change.Amount(slowEnemies);
        // Accepted without a field, so it changes no sum here and is not reported as unknown.
        case IDs::MOD_FAKE_DISPLAY: return true;
        case IDs::MOD_RELOAD_X_ATTACK: return change.Elements(reloadXAttack);
        case IDs::MOD_RELOAD_X_AGILE: return change.Elements(reloadXAgile);
        case IDs::MOD_RELOAD_X_INVINCIBLE: return change.Amount(reloadXInvincible);
        case IDs::MOD_PARALYZED: return change.Counter(paralyzed, "paralyzed");
        case IDs::MOD_EPIC_BONUS_RATE: return change.Amount(epicBonusRate);
        case IDs::MOD_MORE_EXP: return change.Amount(morePlayerExp);
        case IDs::MOD_MORE_GOLD: return change.Amount(moreGold);
        case IDs::MOD_ATK_INC_MACHINEGUN: return change.Amount(atkIncMachineGun);
        case IDs::MOD_ATK_INC_SHOTGUN: return change.Amount(atkIncShotgun);
        case IDs::MOD_ATK_INC_SNIPER: return change.Amount(atkIncSniper);
        case IDs::MOD_ATK_INC_HANDGUN: return change.Amount(atkIncHandgun);
        case IDs::MOD_MOVE_SPEED_INC_MACHINEGUN: return change.Amount(moveSpeedIncMachineGun);
        case IDs::MOD_MOVE_SPEED_INC_SHOTGUN: return change.Amount(moveSpeedIncShotgun);
        case IDs::MOD_MOVE_SPEED_INC_SNIPER: return change.Amount(moveSpeedIncSniper);
        case IDs::MOD_MOVE_SPEED_INC_HANDGUN: return change.Amount(moveSpeedIncHandgun);
        case IDs::MOD_ATK_INC_FULL_LIFE: return change.Amount(atkIncFullLife);
        case IDs::MOD_SKILL_CHARGE_TIME_INC_1_LIFE: return change.Amount(skillChargeTimeInc1Life);
        case IDs::MOD_FULL_CHARGE_X_AGILE: return change.Elements(fullChargeXAgile);
        case IDs::MOD_FULL_CHARGE_X_ATTACK: return change.Elements(fullChargeAttack);
        case IDs::MOD_FULL_CHARGE_X_INVINCIBLE: return change.Amount(fullChargeInvincible);
        case IDs::MOD_AUTO_CHARGE: return change.Truncated(autoCharge);
        case IDs::MOD_MOVING_ATTACK: return change.Truncated(movingAttack);
        case IDs::MOD_CORE_EXPLOSION: return change.Elements(coreExplosion);
        case IDs::MOD_SHARDED_PROJECTILE: return change.Elements(shardedProjectile);
        case IDs::MOD_EXPLOSIVE_PROJECTILE: return change.Elements(explosiveProjectile);
        case IDs::MOD_AURA_FIRE: return change.Elements(auraFire);
        case IDs::MOD_MISSILE: return change.Elements(missile);
        case IDs::MOD_MOLOTOV: return change.Elements(molotov);
        case IDs::MOD_DRONE: return change.Elements(drone);
        case IDs::MOD_BOOMERANG: return change.Elements(boomerang);
        case IDs::MOD_SWING_BLADE: return change.Elements(swingBlade);
        case IDs::MOD_BOUCING_BALL: return change.Elements(boucingBall);
        case IDs::MOD_HOMING_PROJECTILE: return change.Truncated(projectileHoming);
        case IDs::MOD_EVOL_ATK_INC: return change.Amount(evolAtkInc);
        case IDs::MOD_EVOL_ATK_RANGE_INC: return change.Amount(evolAttackRangeInc);
    }
    Debug::LogError(Format("Player does not have mod:{0}", id));
    return false;
}

// Picks one of four percents by the owner's weapon at the time of the call, so the sheet stores no
// choice. Without an owner, or with another weapon type, it is 0.
float TotalStats::ForOwnersWeapon(float handgun, float machineGun, float shotgun, float sniper) const {
    if (!owner) return 0;
    switch (owner->WeaponType()) {
        case IDs::WeaponHandgun: return handgun;
        case IDs::WeaponAssaultRiffle: return machineGun;
        case IDs::WeaponShotgun: return shotgun;
        case IDs::WeaponSniperRifle: return sniper;
        default: return 0;
    }
}

float TotalStats::AtkBonus() const {
    const float weapon = ForOwnersWeapon(atkIncHandgun, atkIncMachineGun, atkIncShotgun, atkIncSniper);
    const float fullLife = owner && owner->IsFullLife() ? atkIncFullLife : 0;
    // The percents are added up, not compounded: atk 50 with 20 + 10 + 30 percent gives a bonus of
    // 30. AtkTotal then applies atkTotalInc on top, so 50 there gives (50 + 30) * 1.5 = 120.
    return (atkInc + weapon + fullLife) * atk / 100;
}

float TotalStats::MoveSpeedBonus() const {
    const float weapon =
        ForOwnersWeapon(moveSpeedIncHandgun, moveSpeedIncMachineGun, moveSpeedIncShotgun, moveSpeedIncSniper);
    // Can be negative: speed 5 at -95 percent gives -4.75, and MoveSpeedTotal lifts the remaining
    // 0.25 to its floor of 0.5.
    return (moveSpeedInc + weapon) * moveSpeed / 100;
}

int TotalStats::MaximumAmmoBonus() const {
    // The cast makes the whole calculation float: 12 with 30 percent gives 3.6 and so 4, where
    // integer division would give 3.
    return Math::RoundToInt(static_cast<float>(maximumAmmo) * maximumAmmoInc / 100);
}

float TotalStats::SkillChargeTimeInc() const {
    // The two percents add up: 10, and 15 more on the last life, give 25. Without an owner only
    // the first counts.
    return skillChargeTimeInc + (owner && owner->IsLastLife() ? skillChargeTimeInc1Life : 0);
}

}  // namespace BW::Data
