#pragma once

#include <array>
#include <string>
#include <string_view>

#include "framework/Namespaces.h"

namespace BW {

class TextTable;

/// Decides which language the game shows, and loads the five tables together.
class LocalizationsManager {
public:
    /// In the order in which they load.
    static std::array<TextTable*, 5> Tables();

    static std::string CurrentLanguage();
    /// Stores the language and loads it. The current name, or one that is none of ours, is ignored.
    static void SetCurrentLanguage(std::string_view name);

    /// The stored choice; without one, the device's language if we speak it, or else English.
    static std::string GetSystemLanguage();

    /// Stores the name if it is one of ours, and loads the stored language.
    static void Init(std::string_view name);
    static Routine InitAsync(std::string name);

    static void SetFolder(const std::string& folder);

    /// After every Init, whether or not a table had to load.
    static Event<>& OnLanguageChanged();
};

}  // namespace BW
