/*
 * Turns an enemy's definition and level into the numbers of one spawn, then lets modifiers be
 * changed on that copy. Linked modifiers are kept twice, summed into the plain list and recorded
 * by source, so that a source can later replace its own share.
 */
#include "characters/enemies/EnemySettings.h"

#include "data/enemies/EnemyDefinition.h"

namespace BW::GamePlay {

// The drops read the spawnPt member, so it must stay declared before them.
EnemySettings::EnemySettings(const EnemyDefinition& definition, int level)
    : id(definition.id),
      level(level),
      enemyType(definition.type),
      exp(definition.droppedExp),
      spawnPt(static_cast<float>(definition.spawnPt)),
      drops{{LootType::BattleExp, spawnPt},
            {LootType::Gold, definition.droppedCoin},
            {LootType::Gem, definition.droppedGem}},
      mods(definition.GetMods(level)),
      baseAtk(static_cast<float>(definition.contactDmg)),
      attacks(definition.attacks) {
    // Attacks with conditions 50, 0, 30 and 50 give the phases 30 and 50.
    for (const EnemyAttackDefinition& attack : attacks) {
        const int threshold = attack.minHpCondition;
        if (threshold > 0 && !hpPhases.Contains(threshold)) hpPhases.push_back(threshold);
    }
    std::ranges::sort(hpPhases);
}

void EnemySettings::AddModAndValues(int modId, const List<float>& values) {
    const auto mod = std::ranges::find(mods, modId, &Mod::id);
    if (mod == mods.end()) return mods.push_back(Mod(modId, values));
    // The existing modifier needs at least as many values as are passed in.
    for (int i = 0; i < values.Count(); ++i) mod->values[i] += values[i];
}

void EnemySettings::RemoveModAndValues(int modId, const List<float>& values) {
    const auto mod = std::ranges::find(mods, modId, &Mod::id);
    if (mod == mods.end()) return;
    for (int i = 0; i < values.Count(); ++i) mod->values[i] -= values[i];
}

void EnemySettings::AddLinkedMod(int sourceId, int modId, const List<float>& values) {
    const auto linked = std::ranges::find_if(
        linkedMods, [&](const LinkedMod& mod) { return mod.sourceId == sourceId && mod.id == modId; });
    if (linked == linkedMods.end()) {
        linkedMods.emplace_back(sourceId, modId, values);
    } else {
        // If a source's 10 becomes 15 in a total of 30, the total goes to 20 here and to 35 below.
        RemoveModAndValues(modId, std::exchange(linked->values, values));
    }
    AddModAndValues(modId, values);
}

}  // namespace BW::GamePlay
