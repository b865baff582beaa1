/*
 * Looks languages up by their exact name in kAll, and keeps the choice in the preferences under
 * one key.
 */
#include "localization/Languages.h"

#include "engine/platform/Preferences.h"

namespace BW::Languages {
namespace {

constexpr std::string_view kPreference = "currentLanguage";

}  // namespace

int IndexOf(std::string_view name) {
    const auto found = std::ranges::find(kAll, name, &Language::name);
    return found == kAll.end() ? -1 : static_cast<int>(found - kAll.begin());
}

bool HasChoice() {
    return Preferences::HasKey(kPreference);
}

std::string Choice() {
    return Preferences::GetString(kPreference, kDefault);
}

bool Store(std::string_view name) {
    if (IndexOf(name) < 0) return false;
    Preferences::SetString(kPreference, name);
    return true;
}

// With nothing stored, Choice gives the default, so asking for "english (en)" returns false and
// HasChoice stays false.
bool Change(std::string_view name) {
    return name != Choice() && Store(name);
}

}  // namespace BW::Languages
