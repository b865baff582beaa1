#pragma once

#include "data/save/AttributesCollection.h"
#include "data/stats/AttributeParseExtenstion.h"
#include "data/stats/ModParse.h"

namespace BW::Data {

/// What power-ups and minor power-ups share. The level of one is the number of times that it has been taken.
struct AbilityDefinition : AttributesCollection<ModParse> {
    static void Describe(Fields<AbilityDefinition>& fields);

    virtual ~AbilityDefinition() = default;

    /// A format over the values of all rows, in which "[ATT]" stands for the rows' own descriptions.
    /// Empty when the rows say it all.
    virtual std::string GetLocalizedDescription() const;

    std::string GetDescription(int level) const;
    /// The old values, each followed by its change.
    std::string GetDescription(int fromLevel, int toLevel) const;
    /// Only what the change adds.
    std::string GetAdditionalDescription(int fromLevel, int toLevel) const;

    List<Mod> GetMods(int level) const { return AttributeParseExtenstion::ModsAtLevel(Attributes, level); }
    ModMap GetDictMods(int level) const { return GetDictModsBonus(0, level); }
    /// What must be added to go from one level to another.
    List<Mod> GetModsBonus(int level, int nextLevel) const;
    ModMap GetDictModsBonus(int fromLevel, int toLevel) const;

    int id = 0;
    /// How many times it can be taken.
    int stack = 0;
    std::string description;

protected:
    /// The text of a key in place of `description`, unless either is empty.
    std::string DescriptionUnder(std::string_view key) const;
};

}  // namespace BW::Data
