/*
 * Turns the amounts of a modifier into display text. Each amount is rounded, given a color and
 * made into a parameter, and the parameters are then filled into a format. A Wording carries the
 * parameters together with the choice between the positive and the negative format, which Assemble
 * reads at the end. Descriptions that compare two lists, and the debug text, get their Wording
 * from WordChanges.
 */
#include "data/stats/ModDefinition.h"

#include "data/settings/AssetsCollection.h"
#include "framework/math/MathHelper.h"
#include "localization/LocalizationMod.h"

namespace BW::Data {

/// The parameters of a description, and which of the two formats they belong in.
struct ModDefinition::Wording {
    /// Chooses the negative format if the definition has one and the value calls for it.
    bool TurnsNegative(float value) {
        const bool turns = value < 0 && !definition.negativeDescription.empty();
        // The flag stays set once any value has turned, because all the parameters share one
        // format. The return value speaks for this value alone.
        negative |= turns;
        return turns;
    }

    /// An amount with its sign. `outcome` is the value that the amount leads to.
    std::string Signed(float amount, float outcome) {
        // The negative format carries the sense of the loss, so -5 is written as "+5" there.
        // Without such a format it stays "-5".
        if (TurnsNegative(outcome)) return "+" + ToText(std::abs(amount));
        return (definition.addSign && amount > 0 ? "+" : "") + ToText(amount);
    }

    const ModDefinition& definition;
    List<std::string> parameters;
    bool negative = false;
};

void ModDefinition::Describe(Fields<ModDefinition>& fields) {
    fields.Add("mod", &ModDefinition::mod);
    fields.Add("group", &ModDefinition::group);
    fields.Add("positiveDescription", &ModDefinition::positiveDescription);
    fields.Add("negativeDescription", &ModDefinition::negativeDescription);
    fields.Add("positiveColor", &ModDefinition::positiveColor);
    fields.Add("addSign", &ModDefinition::addSign);
}

float ModDefinition::Shown(float value) {
    return MathHelper::Round(value, 2);
}

std::string ModDefinition::Tinted(std::string_view color, std::string_view text) {
    return Format("<color={0}>{1}</color>", color, text);
}

std::string ModDefinition::Filled(std::string_view pattern, const List<std::string>& parameters) {
    return FormatList(pattern, std::vector<FormatArgument>(parameters.begin(), parameters.end()));
}

std::string ModDefinition::AsValue(float value, std::string_view text) const {
    // AsValue and AsChange differ only in the color for good amounts; the others look the same in
    // both.
    return Tinted(IsGood(value) ? VAL_COLOR : VAL_MINUS_COLOR, text);
}

std::string ModDefinition::AsChange(float change, std::string_view text) const {
    return Tinted(IsGood(change) ? VAL_PLUS_COLOR : VAL_MINUS_COLOR, text);
}

List<std::string> ModDefinition::AsValues(const List<float>& values) const {
    List<std::string> texts;
    // The color is judged by the exact value, the text shows the rounded one. No format is chosen
    // here, so a negative amount keeps its minus sign.
    for (const float value : values) texts.push_back(AsValue(value, ToText(Shown(value))));
    return texts;
}

std::string ModDefinition::GetDescription(const List<float>& values) const {
    Wording wording{*this};
    for (const float value : values) {
        const float shown = Shown(value);
        wording.parameters.push_back(AsValue(shown, wording.Signed(shown, shown)));
    }
    return Assemble(wording);
}

std::string ModDefinition::GetDescription(const List<float>& from, const List<float>& to) const {
    return Assemble(WordChanges(from, to, true));
}

std::string ModDefinition::GetAdditionalDescription(const List<float>& values) const {
    // With the same list on both sides no amount differs, so WordChanges writes each one out in
    // full, in the colors of a change.
    return GetAdditionalDescription(values, values);
}

std::string ModDefinition::GetAdditionalDescription(const List<float>& from, const List<float>& to) const {
    return Assemble(WordChanges(from, to, false));
}

ModDefinition::Wording ModDefinition::WordChanges(const List<float>& from, const List<float>& to,
                                                  bool showOldValues) const {
    Wording wording{*this};
    // The old list sets the number of parameters, so the new one must have at least as many
    // elements.
    for (int i = 0; i < from.Count(); ++i) {
        const float before = Shown(from[i]);
        const float after = Shown(to[i]);
        // Rounded again, since the difference of two rounded floats can have a long tail of
        // decimals.
        const float change = Shown(after - before);
        // Both sides are already rounded, so a difference too small to be shown counts as no
        // change.
        if (after == before) {
            wording.parameters.push_back(AsChange(before, wording.Signed(before, before)));
        } else if (before == 0 || !showOldValues) {
            // The amount shown is the change, but the format follows the new value: the sense of
            // the text depends on where the stat ends up.
            wording.parameters.push_back(AsChange(change, wording.Signed(change, after)));
        } else {
            const bool turned = wording.TurnsNegative(after);
            const std::string oldText = ToText(turned ? std::abs(before) : before);
            const std::string changeText = (turned || change > 0 ? "+" : "-") + ToText(std::abs(change));
            // Leaving out the color tags, 10 to 15 reads "10(+5)" and 10 to 7 reads "10(-3)".
            wording.parameters.push_back(AsValue(before, oldText) + "(" + AsChange(change, changeText) + ")");
        }
    }
    return wording;
}

std::string ModDefinition::Assemble(const Wording& wording) const {
    const List<std::string>& parameters = wording.parameters;
    // The flag is set while parameters are being worded, so the Wording must be complete by now.
    if (!wording.negative) return GetPositiveLocalizedDesc(parameters);
    return Filled(negativeDescription, parameters);
}

std::string ModDefinition::GetPositiveLocalizedDesc(const List<std::string>& parameters) const {
    // -1 means not looked up yet. The index is kept and not the text, which is fetched on each
    // call.
    if (m_LocalizedId == -1) m_LocalizedId = LocalizationMod::GetIndex(Format("MOD_DES_{0}", int{mod}));
    const std::string localized = LocalizationMod::Get(m_LocalizedId);
    // The definition's own text serves when there is no localized one. The reference may point to
    // the local string, which therefore has to outlive it.
    const std::string& pattern = localized.empty() ? positiveDescription : localized;
    // Without parameters the pattern is returned as it is, with any placeholders still in it.
    return parameters.empty() ? pattern : Filled(pattern, parameters);
}

std::string ModDefinition::GetDebugDescription(const List<float>& from, const List<float>& to) const {
    return EnumName(mod) + " " + Join(", ", WordChanges(from, to, true).parameters);
}

Asset<Sprite> ModDefinition::GetIcon() const {
    // Icons are indexed from 0 and the stat with id 1 takes the first, so their order must follow
    // the ids.
    return AssetsCollection::Instance().iconMods.GetAsset(mod - 1);
}

}  // namespace BW::Data
