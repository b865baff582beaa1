/*
 * Goes through the languages and their text tables and compares each text, key by key, with the
 * markers of the default language. Init switches the shared tables to another language, so a
 * language's texts have to be checked before the next call.
 */
#include <regex>
#include <set>

#include "engine/text/TextLayout.h"
#include "engine/text/Unicode.h"
#include "localization/Languages.h"
#include "localization/LocalizationsManager.h"
#include "localization/TextTable.h"
#include "support/EngineTest.h"

namespace BW {
namespace {

/// What the game fills in or acts on: {0}, [durafield], tags, and any stray brace.
std::multiset<std::string> Markers(const std::string& text) {
    // Alternatives are tried from the left, so {0} is one marker, and a brace counts alone only
    // outside such a placeholder.
    static const std::regex kMarker(R"(\{\d+\}|\[\w+\]|<[^>]*>|[{}])");
    return {std::sregex_token_iterator(text.begin(), text.end(), kMarker), std::sregex_token_iterator()};
}

/// Screens may show any text in bold, or in capitals.
bool CanBeDrawn(const std::string& text) {
    return !TextLayout(text + "<b>" + text + Unicode::ToUpper(text), {.wrap = false}).LacksGlyph();
}

using TranslationsTest = EngineTest;

TEST_F(TranslationsTest, EveryLanguageHasEveryTextWithItsPlaceholdersAndGlyphs) {
    std::map<std::string, std::multiset<std::string>> englishMarkers;
    for (const Language& language : Languages::kAll) {
        LocalizationsManager::Init(language.name);
        for (TextTable* table : LocalizationsManager::Tables()) {
            ASSERT_EQ(table->LanguageIndex(), Languages::IndexOf(language.name)) << table->PathOf(language.name);
            ASSERT_EQ(table->GetTexts().Count(), table->Keys().Count()) << table->PathOf(language.name);

            for (int id = 0; id < table->Keys().Count(); ++id) {
                const std::string key = table->Keys()[id], text = table->Get(id);
                SCOPED_TRACE(fmt::format("{} in {}: {}", key, language.name, text));
                // The default language has to come first in kAll: for a key not yet stored,
                // operator[] gives an empty set, and a text with markers would fail against it.
                if (language.name == Languages::kDefault) englishMarkers[key] = Markers(text);
                EXPECT_EQ(text.empty(), key.starts_with("RESERVED_"));
                EXPECT_EQ(Markers(text), englishMarkers[key]);
                EXPECT_TRUE(CanBeDrawn(text));
            }
        }
    }
}

}  // namespace
}  // namespace BW
