#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Strings.h"
#include "framework/Namespaces.h"

namespace Engine {
class Label;
}

namespace BW {

/// A list of keys, and their texts in the loaded language. Game code reaches each table through its KeyedTable.
class TextTable {
public:
    /// `keys` is a list with commas.
    TextTable(std::string_view name, std::string_view keys);

    const std::string& Name() const { return m_Name; }
    const List<std::string>& Keys() const { return m_Keys; }
    /// The position of a key, or -1.
    int GetIndex(std::string_view key) const { return m_Keys.IndexOf(key); }

    /// Loads the chosen language, unless it is loaded already. Without a sound file for it nothing changes.
    void Init();
    /// The same a frame later, so that start-up can spread its work.
    Routine InitAsync();
    /// The loaded language's place in Languages::kAll; -1 before the first load.
    int LanguageIndex() const { return curLangIndex; }
    /// "Data/LocalizationCommon_english (en)".
    std::string PathOf(std::string_view language) const;

    /// Loads first, if nothing is loaded yet.
    const List<std::string>& GetTexts();
    /// Empty when there is no such text.
    std::string Get(int id);
    std::string Get(int id, const std::vector<FormatArgument>& arguments);
    /// The key's text, or the key itself when it has none. Remembers where each key is.
    std::string GetCached(const std::string& key);

    /// Format arguments that the caller may go on changing; none leaves the text as it stands.
    using SharedArguments = Shared<List<std::string>>;

    /// Writes a text to the label now, and after every load for as long as the label lives. Registering it again
    /// replaces its entry; with the same id and the same list of arguments, that writes nothing.
    void RegisterDynamicText(Ref<Label> label, int id, SharedArguments arguments);
    void UnregisterDynamicText(Ref<Label> label);

    /// The texts of a file; none unless it is an array of strings.
    static std::optional<List<std::string>> GetJsonList(std::string_view json);
    static std::vector<FormatArgument> AsArguments(const std::vector<std::string>& texts);
    /// A text that does not fit its arguments is reported as a fault, and shown as it stands.
    static std::string Fill(std::string text, const std::vector<FormatArgument>& arguments);

    /// Where the text files are.
    std::string Folder = "Data";
    /// After each load.
    Event<> onLanguageChanged;

private:
    struct DynamicText {
        Ref<Label> component;
        int key = -1;
        SharedArguments args;
    };

    void Write(const DynamicText& text);

    /// A stored name that is none of ours leaves a loaded language in use.
    int WantedLanguage() const;

    std::string m_Name;
    List<std::string> m_Keys;
    List<std::string> mTexts;
    int curLangIndex = -1;
    std::unordered_map<std::string, int> cachedTexts;
    List<DynamicText> mDynamicTexts;
};

}  // namespace BW
