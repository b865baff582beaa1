#pragma once

#include "combat/attacks/AttackSettings.h"

namespace BW::GamePlay {

class CharacterBase;

/// One hit, on its way to the character that takes it.
struct AttackInfo {
    /// May be empty.
    Ref<CharacterBase> owner;
    /// Level, and not normalised.
    Vec3 direction;
    /// An area hit pushes away from here. Zero marks a hit that pushes along `direction`.
    Vec3 aoeCenter;
    /// After the roll.
    float atk = 0;
    float knockback = 0;
    bool isCritical = false;
    bool ignoreDodge = false;
    bool instantKill = false;
    AttackSettings::Paralyze paralyze;
};

/// A record with only `atk` and `isCritical` set: that percent of a whole number from three quarters of `atk` to all
/// of it, times the multiplier if the hit is critical.
AttackInfo RollDamage(float atk, float critChance, float critMultiplier, int dmgPercent = 100);

}  // namespace BW::GamePlay
