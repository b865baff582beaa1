#pragma once

#include "data/ids/IDs.h"
#include "framework/Namespaces.h"

namespace Engine {
class Sprite;
}

namespace BW::Data {

/// A row of "Data/Mods": how one stat is grouped, and how its values are put into words.
struct ModDefinition {
    static constexpr const char* VAL_COLOR = "#D5FF00";
    static constexpr const char* VAL_PLUS_COLOR = "#01FF00";
    static constexpr const char* VAL_MINUS_COLOR = "red";

    static void Describe(Fields<ModDefinition>& fields);

    std::string GetDescription(const List<float>& values) const;
    /// The old values, each followed by its change.
    std::string GetDescription(const List<float>& from, const List<float>& to) const;
    /// The values as amounts that are gained.
    std::string GetAdditionalDescription(const List<float>& values) const;
    /// Only the changes.
    std::string GetAdditionalDescription(const List<float>& from, const List<float>& to) const;

    std::string GetPositiveLocalizedDesc(const List<std::string>& parameters) const;
    std::string GetDebugDescription(const List<float>& from, const List<float>& to) const;
    Asset<Sprite> GetIcon() const;

    // The pieces from which power-ups, skills and talents build descriptions of their own.

    /// A number as the player sees it: to two decimals.
    static float Shown(float value);
    static std::string Tinted(std::string_view color, std::string_view text);
    static std::string Filled(std::string_view pattern, const List<std::string>& parameters);
    /// `text` in the colour of a present value, or in red when `value` is bad for the player.
    std::string AsValue(float value, std::string_view text) const;
    /// `text` in the colour of a gain, or in red when `change` is bad for the player.
    std::string AsChange(float change, std::string_view text) const;
    /// Each of the values by itself, as for AsValue.
    List<std::string> AsValues(const List<float>& values) const;

    IDs::Mod mod{};
    IDs::GM group = IDs::GM_NONE;
    /// A format over the values, for when the text table has none.
    std::string positiveDescription;
    /// Used instead, with the signs turned, when a value is below 0. Empty for never.
    std::string negativeDescription;
    /// The sign, 1 or -1, of values that are good for the player.
    int positiveColor = 0;
    /// Whether positive values are shown with a "+".
    bool addSign = false;

private:
    struct Wording;

    bool IsGood(float value) const { return (value < 0 ? -1 : 1) == positiveColor; }
    Wording WordChanges(const List<float>& from, const List<float>& to, bool showOldValues) const;
    std::string Assemble(const Wording& wording) const;

    mutable int m_LocalizedId = -1;
};

}  // namespace BW::Data
