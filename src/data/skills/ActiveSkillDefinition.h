#pragma once

#include "data/save/AttributesCollection.h"
#include "data/stats/AttributeParseExtenstion.h"
#include "data/stats/ModParse.h"

namespace Engine {
class Sprite;
}

namespace BW::Data {

/// A row of "Data/PlayerActiveSkills".
struct ActiveSkillDefinition : AttributesCollection<ModParse> {
    static void Describe(Fields<ActiveSkillDefinition>& fields);

    List<Mod> GetMods(int level) const { return AttributeParseExtenstion::ModsAtLevel(Attributes, level); }
    ModMap GetModsDict(int level) const;
    Asset<Sprite> GetIcon() const;

    std::string GetLocalizedName() const;
    /// A format over the values of all rows, in which "[durafield]" stands for the duration.
    std::string GetLocalizedDescription() const;
    std::string GetDescription(int level) const;
    /// The old values, each followed by its change.
    std::string GetDescription(int fromLevel, int toLevel) const;

    int id = 0;
    std::string name;
    std::string description;
    /// Gems for the first upgrade.
    int costBase = 0;
    /// The name of the hero's skill object.
    std::string controller;
    bool unlocked = false;
    int maxLevel = 0;
    IDs::ASType type{};
    /// The groups of the hero's modifiers that also apply to the skill.
    List<IDs::GM> modGroupsIncluded;
    /// Seconds.
    float chargeTime = 0;
    /// Seconds.
    float duration = 0;
    /// The charges that it can hold.
    int stack = 0;
    /// A map that must be completed first; 0 for none.
    int mapUnlock = 0;
    int levelUnlock = 0;

private:
    std::string Localized(std::string_view keyFormat, int& cachedId, const std::string& fallback) const;
    std::string Compose(const List<std::string>& lines, const List<std::string>& parameters) const;

    mutable int m_LocalizedDescId = -1;
    mutable int m_LocalizedNameId = -1;
};

}  // namespace BW::Data
