/*
 * Turns a character row into the list of modifiers that stat totals are built from. GetMods starts
 * from BaseMods, which joins the attribute rows with the row's own stat fields, and appends cheat
 * modifiers when the debug console is initialized.
 */
#include "data/progress/CharacterDefinition.h"

#include "data/ids/IDs.h"
#include "data/settings/GameSettings.h"
#include "engine/platform/DebugConsole.h"

namespace BW::Data {

namespace {

constexpr float kEndlessAmmo = 9999;

void AddCheats(List<Mod>& mods) {
    if (GameSettings::Cheat().instantReload) mods.emplace_back(IDs::MOD_INSTANT_RELOAD, 1.0f);
    if (GameSettings::Cheat().infinityAmmo) {
        mods.emplace_back(IDs::MOD_MAXIMUM_AMMO, kEndlessAmmo);
        mods.emplace_back(IDs::MOD_MAXIMUM_AMMO_INC, kEndlessAmmo);
    }
}

}  // namespace

void CharacterDefinition::Describe(Fields<CharacterDefinition>& fields) {
    fields.Base<AttributesCollection>();
    fields.Add("name", &CharacterDefinition::name);
    fields.Add("id", &CharacterDefinition::id);
    fields.Add("hp", &CharacterDefinition::hp);
    fields.Add("lives", &CharacterDefinition::lives);
    fields.Add("dodgeChance", &CharacterDefinition::dodgeChance);
    fields.Add("moveSpeed", &CharacterDefinition::moveSpeed);
    fields.Add("knockbackResistance", &CharacterDefinition::knockbackResistance);
}

List<Mod> CharacterDefinition::GetMods(int /*level*/) const {
    List<Mod> mods = BaseMods(hp);
    // The cheat settings have no effect here unless the console is initialized.
    if (DebugConsole::IsInitialized()) AddCheats(mods);
    return mods;
}

// The maximum HP is a parameter so that a derived row can pass a figure other than its hp field.
List<Mod> CharacterDefinition::BaseMods(float maximumHp) const {
    List<Mod> mods;
    for (const AttributeParse& row : Attributes) {
        // A row without a list of values supplies its single value as a list of one.
        mods.emplace_back(row.id, row.values.empty() ? List<float>{row.value} : row.values);
    }
    for (const auto& [stat, value] : {std::pair{IDs::MOD_MAXIMUM_HP, maximumHp},
                                      {IDs::MOD_MOVE_SPEED, moveSpeed},
                                      {IDs::MOD_DODGE_CHANCE, dodgeChance},
                                      {IDs::MOD_KNOCKBACK_RESISTANCE, knockbackResistance}}) {
        // Zero stats are left out, so a row with only hp and moveSpeed set adds two modifiers
        // here. A stat that also appears among the attribute rows is added a second time, not
        // merged.
        if (value != 0) mods.emplace_back(stat, value);
    }
    return mods;
}

}  // namespace BW::Data
