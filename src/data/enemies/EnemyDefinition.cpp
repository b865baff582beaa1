/*
 * Maps the columns of an enemy row and derives what depends on them, chiefly the hit points at a
 * given level, which GetMods passes on as the base mods.
 */
#include "data/enemies/EnemyDefinition.h"

namespace BW::Data {

void EnemyDefinition::Describe(Fields<EnemyDefinition>& fields) {
    fields.Base<CharacterDefinition>();
    fields.Add("prefabName", &EnemyDefinition::prefabName);
    fields.Add("spawnPt", &EnemyDefinition::spawnPt);
    fields.Add("contactDmg", &EnemyDefinition::contactDmg);
    fields.Add("droppedCoin", &EnemyDefinition::droppedCoin);
    fields.Add("droppedGem", &EnemyDefinition::droppedGem);
    fields.Add("droppedExp", &EnemyDefinition::droppedExp);
    fields.Add("attacks", &EnemyDefinition::attacks);
    fields.Add("type", &EnemyDefinition::type);
    fields.Add("hpMultiplier", &EnemyDefinition::hpMultiplier);
    fields.Add("hpMultiplierInc", &EnemyDefinition::hpMultiplierInc);
}

List<Mod> EnemyDefinition::GetMods(int level) const {
    return BaseMods(CalcEnemyMaximumHP(hp, level));
}

float EnemyDefinition::CalcEnemyMaximumHP(float base, int level) const {
    const float gained = level - 1;
    // Growth is quadratic in the levels gained. With base 100, hpMultiplier 0.1 and
    // hpMultiplierInc 0.01, level 3 gives 100 + 100 * 0.12 * 2 = 124; level 1 gives the base
    // itself.
    return base + base * (hpMultiplier + hpMultiplierInc * gained) * gained;
}

bool EnemyDefinition::HasRangedAttack() const {
    // One projectile attack is enough; an enemy without attacks counts as not ranged.
    return std::ranges::any_of(attacks, &EnemyAttackDefinition::fireProjectile);
}

}  // namespace BW::Data
