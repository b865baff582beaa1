/*
 * Turns a skill's table row into its values, icon and descriptive text. A description is built in
 * two forms at once: a line for each stat, and a flat list of parameters for a written pattern.
 * Compose then picks one, using the pattern if there is any text for it and the lines if not. The
 * form with two levels differs only in that its values also show the change.
 */
#include "data/skills/ActiveSkillDefinition.h"

#include "data/definitions/DataCollection.h"
#include "data/settings/AssetsCollection.h"
#include "data/stats/ModDefinition.h"
#include "localization/LocalizationSkill.h"

namespace BW::Data {

namespace {

std::string ChangeParameter(const ModDefinition& stat, float from, float to) {
    const float before = ModDefinition::Shown(from);
    // The difference is taken between the values as shown, so that it agrees with the figures the
    // player sees, and is then itself brought into shown form.
    const float change = ModDefinition::Shown(ModDefinition::Shown(to) - before);
    // Without a visible change the value stands alone, with no arrow.
    if (change == 0) return stat.AsChange(change, ToText(before));
    const std::string arrow = stat.AsChange(change, "(↑" + ToText(change) + ")");
    // From 10 to 12.5 this gives "10 (↑2.5)", if Shown keeps one decimal. A value that starts at 0
    // shows only the arrow part.
    return before == 0 ? arrow : stat.AsValue(before, ToText(before)) + " " + arrow;
}

}  // namespace

void ActiveSkillDefinition::Describe(Fields<ActiveSkillDefinition>& fields) {
    fields.Base<AttributesCollection<ModParse>>();
    fields.Add("id", &ActiveSkillDefinition::id);
    fields.Add("name", &ActiveSkillDefinition::name);
    fields.Add("description", &ActiveSkillDefinition::description);
    fields.Add("costBase", &ActiveSkillDefinition::costBase);
    fields.Add("controller", &ActiveSkillDefinition::controller);
    fields.Add("unlocked", &ActiveSkillDefinition::unlocked);
    fields.Add("maxLevel", &ActiveSkillDefinition::maxLevel);
    fields.Add("type", &ActiveSkillDefinition::type);
    fields.Add("modGroupsIncluded", &ActiveSkillDefinition::modGroupsIncluded);
    fields.Add("chargeTime", &ActiveSkillDefinition::chargeTime);
    fields.Add("duration", &ActiveSkillDefinition::duration);
    fields.Add("stack", &ActiveSkillDefinition::stack);
    fields.Add("mapUnlock", &ActiveSkillDefinition::mapUnlock);
    fields.Add("levelUnlock", &ActiveSkillDefinition::levelUnlock);
}

ModMap ActiveSkillDefinition::GetModsDict(int level) const {
    ModMap values;
    // If an id occurs twice, the later entry replaces the earlier one.
    for (const Mod& mod : GetMods(level)) values[mod.id] = mod.values;
    return values;
}

Asset<Sprite> ActiveSkillDefinition::GetIcon() const {
    // Ids count from 1, so the icons have to be stored in the order of the ids.
    return AssetsCollection::Instance().activeSkillsIcon.GetAsset(id - 1);
}

std::string ActiveSkillDefinition::Localized(std::string_view keyFormat, int& cachedId,
                                             const std::string& fallback) const {
    // The index is looked up once and kept in the caller's field, where -1 means not looked up
    // yet. The text itself is fetched anew on each call, and an empty one gives way to the table's
    // own.
    if (cachedId == -1) cachedId = LocalizationSkill::GetIndex(Format(keyFormat, id));
    const std::string text = LocalizationSkill::Get(cachedId);
    return text.empty() ? fallback : text;
}

std::string ActiveSkillDefinition::GetLocalizedName() const {
    return Localized("SKILL_NAME_{0}", m_LocalizedNameId, name);
}

std::string ActiveSkillDefinition::GetLocalizedDescription() const {
    return Localized("SKILL_DES_{0}", m_LocalizedDescId, description);
}

std::string ActiveSkillDefinition::GetDescription(int level) const {
    List<std::string> lines;
    List<std::string> parameters;
    for (const Mod& mod : GetMods(level)) {
        const Shared<ModDefinition> stat = DataCollection::Instance().GetMod(mod.id);
        lines.push_back(stat->GetDescription(mod.values));
        // The values of all stats go into one list. If the first stat has two values, the second
        // stat's first value is the third parameter, so reordering the stats means changing the
        // pattern.
        parameters.Append(stat->AsValues(mod.values));
    }
    return Compose(lines, parameters);
}

std::string ActiveSkillDefinition::GetDescription(int fromLevel, int toLevel) const {
    List<std::string> lines;
    List<std::string> parameters;
    // Goes through the raw rows and not GetMods, because each row has to be worked out at both
    // levels.
    for (const ModParse& row : Attributes) {
        const Shared<ModDefinition> stat = DataCollection::Instance().GetMod(row.id);
        const List<float> from = row.GetValues(fromLevel);
        const List<float> to = row.GetValues(toLevel);
        lines.push_back(stat->GetDescription(from, to));
        // Values are paired by position, so a row must give at least as many at toLevel as at
        // fromLevel.
        for (int i = 0; i < from.Count(); ++i) parameters.push_back(ChangeParameter(*stat, from[i], to[i]));
    }
    return Compose(lines, parameters);
}

std::string ActiveSkillDefinition::Compose(const List<std::string>& lines, const List<std::string>& parameters) const {
    const std::string pattern = GetLocalizedDescription();
    // Empty only if the localization and the table's description both have no text.
    if (pattern.empty()) return Join("\n", lines);

    const std::string seconds = ModDefinition::Tinted(ModDefinition::VAL_COLOR, ToText(duration));
    const std::string text = ModDefinition::Filled(pattern, parameters);
    // The duration is no stat and so not among the parameters; it has a tag of its own, accepted
    // in two spellings.
    return Replace(Replace(text, "[Durafield]", seconds), "[durafield]", seconds);
}

}  // namespace BW::Data
