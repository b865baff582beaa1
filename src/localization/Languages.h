#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/platform/Device.h"
#include "engine/text/Fonts.h"
#include "framework/Namespaces.h"

namespace BW {

struct Language {
    /// Stored as the player's choice, and the end of each text file's name.
    std::string_view name;
    /// The device language that selects it on a fresh install.
    SystemLanguage device;
    Fonts::Region region = Fonts::Region::China;
};

/// The languages that the game speaks, and the stored choice among them.
namespace Languages {

inline constexpr std::array<Language, 13> kAll = {{
    {"english (en)", SystemLanguage::English},
    {"vietnamese (vi)", SystemLanguage::Vietnamese},
    {"spanish (es)", SystemLanguage::Spanish},
    {"portugal (pt)", SystemLanguage::Portuguese},
    {"germany (de)", SystemLanguage::German},
    {"bahasa indonesia (id)", SystemLanguage::Indonesian},
    {"thai (th)", SystemLanguage::Thai},
    {"russian (ru)", SystemLanguage::Russian},
    {"korean (kr)", SystemLanguage::Korean, Fonts::Region::Korea},
    {"japan (jp)", SystemLanguage::Japanese, Fonts::Region::Japan},
    {"chinese", SystemLanguage::ChineseSimplified},
    {"italian (it)", SystemLanguage::Italian},
    {"french (fr)", SystemLanguage::French},
}};
inline constexpr int kDefaultIndex = 0;
inline constexpr std::string_view kDefault = kAll[kDefaultIndex].name;

/// The position in kAll, or -1.
int IndexOf(std::string_view name);

bool HasChoice();
/// The stored name as it stands, even if it is none of ours; the default when nothing is stored.
std::string Choice();
/// Makes the name the choice. False, and nothing stored, when it is none of ours.
bool Store(std::string_view name);
/// As Store, but also false for the name that Choice gives already.
bool Change(std::string_view name);

}  // namespace Languages
}  // namespace BW
