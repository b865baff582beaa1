/*
 * Writes the texts of an ability and works out the mods it gives between two levels. Each text
 * method reads its rows' values at the levels asked for, collects them as parameters and, where
 * needed, a line per row, and lets Description put the two together. The mod methods subtract the
 * values of one level from those of another.
 */
#include "data/powerups/AbilityDefinition.h"

#include "data/definitions/DataCollection.h"
#include "data/stats/ModDefinition.h"
#include "framework/debug/Debug.h"
#include "localization/LocalizationSkill.h"

namespace BW::Data {

namespace {

constexpr std::string_view kRowsToken = "[ATT]";

/// A description in the making: the format's parameters, and a line for each row.
struct Description {
    // A pattern without the token has no place for lines, so callers can skip making them.
    bool NeedsLines() const { return pattern.empty() || pattern.find(kRowsToken) != std::string::npos; }

    std::string Text() const {
        std::string rows = Join("\n", lines);
        if (pattern.empty()) return rows;
        // The rows go in last, so Filled never sees their text and cannot take anything in it for
        // a placeholder.
        return Replace(ModDefinition::Filled(pattern, parameters), kRowsToken, rows);
    }

    std::string pattern;
    List<std::string> parameters;
    List<std::string> lines;
};

Shared<ModDefinition> StatOf(const ModParse& row) {
    return DataCollection::Instance().GetMod(row.id);
}

// A negative number brings its own minus, and zero gets no sign.
std::string WithSign(float value) {
    return (value > 0 ? "+" : "") + ToText(value);
}

// Compares the numbers as shown, so that the printed value and change agree. Leaving aside what
// the stat adds, 10 to 15 reads "10(+5)". From 0 to 5 there is no old value worth showing, so it
// reads "+5", and an unchanged 10 reads "+10".
std::string ChangeParameter(const ModDefinition& stat, float from, float to) {
    const float before = ModDefinition::Shown(from);
    const float after = ModDefinition::Shown(to);
    const float change = ModDefinition::Shown(after - before);
    if (change == 0 || before == 0) return stat.AsChange(change, WithSign(after));
    return stat.AsValue(before, ToText(before)) + "(" + stat.AsChange(change, WithSign(change)) + ")";
}

// Gives the gain without a plus sign: 10 to 15 reads "5". With no gain it falls back to the value
// itself, so 10 to 10 reads "10".
std::string GainParameter(const ModDefinition& stat, float from, float to) {
    const float before = ModDefinition::Shown(from);
    const float change = ModDefinition::Shown(ModDefinition::Shown(to) - before);
    return stat.AsChange(change, ToText(change == 0 ? before : change));
}

}  // namespace

void AbilityDefinition::Describe(Fields<AbilityDefinition>& fields) {
    fields.Base<AttributesCollection<ModParse>>();
    fields.Add("id", &AbilityDefinition::id);
    fields.Add("stack", &AbilityDefinition::stack);
    fields.Add("description", &AbilityDefinition::description);
}

std::string AbilityDefinition::DescriptionUnder(std::string_view key) const {
    const std::string localized = description.empty() ? "" : LocalizationSkill::Get(key);
    return localized.empty() ? description : localized;
}

// Id 12 looks up "PA_DES_12".
std::string AbilityDefinition::GetLocalizedDescription() const {
    return DescriptionUnder(Format("PA_DES_{0}", id));
}

std::string AbilityDefinition::GetDescription(int level) const {
    Description text{GetLocalizedDescription()};
    for (const ModParse& row : Attributes) {
        const List<float> values = row.GetValues(level);
        text.parameters.Append(StatOf(row)->AsValues(values));
        if (text.NeedsLines()) text.lines.push_back(StatOf(row)->GetDescription(values));
    }
    return text.Text();
}

std::string AbilityDefinition::GetDescription(int fromLevel, int toLevel) const {
    Description text{GetLocalizedDescription()};
    for (const ModParse& row : Attributes) {
        const Shared<ModDefinition> stat = StatOf(row);
        const List<float> from = row.GetValues(fromLevel);
        const List<float> to = row.GetValues(toLevel);
        // Without a pattern, a row that fails costs only its own line. With one, the error goes on
        // to the caller, as lost values would shift the placeholders after them.
        try {
            // Parameters are numbered across all rows: a row of two values fills {0} and {1}, and
            // the next row starts at {2}.
            for (int i = 0; i < from.Count(); ++i) text.parameters.push_back(ChangeParameter(*stat, from[i], to[i]));
            if (text.NeedsLines()) text.lines.push_back(stat->GetDescription(from, to));
        } catch (const std::exception& error) {
            // A card with a line missing can still be picked.
            if (!text.pattern.empty()) throw;
            Debug::LogError(ToJsonText(row));
            Debug::LogError(ToJsonText(stat));
            Debug::LogError(error.what());
        }
    }
    return text.Text();
}

std::string AbilityDefinition::GetAdditionalDescription(int fromLevel, int toLevel) const {
    Description text{GetLocalizedDescription()};
    const bool isFirst = toLevel <= 1;
    for (const ModParse& row : Attributes) {
        const Shared<ModDefinition> stat = StatOf(row);
        // The first take is measured from level 0, whatever fromLevel says, so its gain is the
        // full value.
        const List<float> from = row.GetValues(isFirst ? 0 : fromLevel);
        const List<float> to = row.GetValues(toLevel);
        for (int i = 0; i < to.Count(); ++i) text.parameters.push_back(GainParameter(*stat, from[i], to[i]));

        if (text.pattern.empty()) {
            // On the first take both arguments are the new values, so the stat is given no
            // difference to describe.
            text.lines.push_back(stat->GetAdditionalDescription(isFirst ? to : from, to));
        } else if (isFirst && text.NeedsLines()) {
            text.lines.push_back(stat->GetDescription(to));
        }
    }
    return text.Text();
}

List<Mod> AbilityDefinition::GetModsBonus(int level, int nextLevel) const {
    List<Mod> mods = GetMods(nextLevel);
    for (int row = 0; row < mods.Count(); ++row) {
        const List<float> held = Attributes[row].GetValues(level);
        // Relies on GetMods giving one mod per row, in the order of Attributes and with as many
        // values. A row worth 20 at `level` and 30 at `nextLevel` leaves 10.
        for (int i = 0; i < held.Count(); ++i) mods[row].values[i] -= held[i];
    }
    return mods;
}

ModMap AbilityDefinition::GetDictModsBonus(int fromLevel, int toLevel) const {
    ModMap sums;
    // Rows that share a mod id end up under one key.
    for (const Mod& mod : GetModsBonus(fromLevel, toLevel)) Accumulate(sums, mod.id, mod.values);
    return sums;
}

}  // namespace BW::Data
