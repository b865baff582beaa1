/*
 * Reads a talent row and words its stats, for one number of points or for a step between two. The
 * overloads that take points turn them into values first; a custom format, where there is one,
 * replaces the stat's own wording.
 */
#include "data/talents/TalentSelectionDefinition.h"

#include "data/definitions/DataCollection.h"
#include "data/stats/ModDefinition.h"

namespace BW::Data {

namespace {

// From 10 to 12.5 gives "10(+2.5)", from 0 to 5 just "+5", and an unchanged 10 just "10".
std::string ChangeParameter(const ModDefinition& stat, float from, float to) {
    const float before = ModDefinition::Shown(from);
    // Subtracts the rounded figures so that the text adds up: 1.004 to 1.006 reads as 1 and +0.01.
    // The outer call clears the float error of the subtraction.
    const float change = ModDefinition::Shown(ModDefinition::Shown(to) - before);
    if (change == 0) return stat.AsChange(change, ToText(before));
    // A negative number brings its own minus.
    const std::string step = (change > 0 ? "+" : "") + ToText(change);
    if (before == 0) return stat.AsChange(change, step);
    return stat.AsValue(before, ToText(before)) + stat.AsChange(change, "(" + step + ")");
}

}  // namespace

void TalentSelectionDefinition::Describe(Fields<TalentSelectionDefinition>& fields) {
    fields.Base<AttributesCollection<ModParse>>();
    fields.Add("level", &TalentSelectionDefinition::level);
    fields.Add("ads", &TalentSelectionDefinition::ads);
    fields.Add("customDescriptions", &TalentSelectionDefinition::customDescriptions);
}

std::string TalentSelectionDefinition::GetDescription(int index, int points) const {
    return GetDescription(index, Attributes[index].GetValues(points));
}

std::string TalentSelectionDefinition::GetDescription(int index, int fromPoints, int toPoints) const {
    return GetDescription(index, Attributes[index].GetValues(fromPoints), Attributes[index].GetValues(toPoints));
}

std::string TalentSelectionDefinition::GetDescription(int index, const List<float>& values) const {
    const Shared<ModDefinition> stat = DataCollection::Instance().GetMod(Attributes[index].id);
    if (CustomDescription(index).empty()) return stat->GetDescription(values);

    const List<std::string> parameters = stat->AsValues(values);
    return ModDefinition::Filled(CustomDescription(index), parameters);
}

std::string TalentSelectionDefinition::GetDescription(int index, const List<float>& from, const List<float>& to) const {
    const Shared<ModDefinition> stat = DataCollection::Instance().GetMod(Attributes[index].id);
    if (CustomDescription(index).empty()) return stat->GetDescription(from, to);

    std::vector<FormatArgument> parameters;
    parameters.reserve(from.size());
    // Goes by the length of `from`, so `to` must have at least as many values.
    for (int i = 0; i < from.Count(); ++i) parameters.emplace_back(ChangeParameter(*stat, from[i], to[i]));
    return FormatList(CustomDescription(index), parameters);
}

}  // namespace BW::Data
