#pragma once

#include "engine/core/PerRun.h"
#include "localization/Languages.h"
#include "localization/TextTable.h"

/// Declares a table's keys. Their order is that of the text files: the build reads it from here.
/// ID is a plain enumeration, so that each key is also an integer constant of the table.
#define BW_TEXT_KEYS(Struct, tableName, ...)                    \
    struct Struct {                                             \
        enum ID : int { NONE = -1, __VA_ARGS__ };               \
        static constexpr std::string_view kName = tableName;    \
        static constexpr std::string_view kKeys = #__VA_ARGS__; \
    }

namespace BW {

/// One table as game code uses it. An unknown id or key gives an empty text.
///
///     LocalizationCommon::Get(LocalizationCommon::REQ_LVL_X, level)
///     LocalizationSkill::Get("PA_NAME_3")
///     LocalizationMod::Get(key, &m_LocalizedId, parameters)
///
/// Arguments come one by one, or as one list of strings. With none, the text keeps its placeholders.
template <class Keys>
class KeyedTable : public Keys {
public:
    static TextTable& Table() { return PerRun<Instance>(); }

    template <class... Args>
    static std::string Get(int id, const Args&... args) {
        if constexpr (sizeof...(Args) == 0) {
            return Table().Get(id);
        } else if constexpr ((std::is_convertible_v<const Args*, const std::vector<std::string>*> && ...)) {
            return Table().Get(id, TextTable::AsArguments(args...));
        } else {
            return Table().Get(id, {FormatArgument(args)...});
        }
    }

    template <class... Args>
    static std::string Get(std::string_view key, const Args&... args) {
        return Get(GetIndex(key), args...);
    }

    /// Also stores where the key is, or -1, so that the caller can skip the search next time.
    template <class Id, class... Args>
        requires std::is_same_v<Id, int> || std::is_same_v<Id, typename Keys::ID>
    static std::string Get(std::string_view key, Id* id, const Args&... args) {
        *id = static_cast<Id>(GetIndex(key));
        return Get(*id, args...);
    }

    static int GetIndex(std::string_view key) { return Table().GetIndex(key); }
    static const List<std::string>& GetTexts() { return Table().GetTexts(); }

    static void RegisterDynamicText(Ref<Label> label, int id, TextTable::SharedArguments arguments = nullptr) {
        Table().RegisterDynamicText(label, id, std::move(arguments));
    }
    static void RegisterDynamicText(Ref<Label> label, std::string_view key,
                                    TextTable::SharedArguments arguments = nullptr) {
        RegisterDynamicText(label, GetIndex(key), std::move(arguments));
    }
    static void UnregisterDynamicText(Ref<Label> label) { Table().UnregisterDynamicText(label); }

    static void Init() { Table().Init(); }
    static Routine InitAsync() { return Table().InitAsync(); }
    static Event<>& OnLanguageChanged() { return Table().onLanguageChanged; }

    static std::string CurrentLanguage() { return Languages::Choice(); }
    /// Reloads this table alone; LocalizationsManager reloads them all.
    static void SetCurrentLanguage(std::string_view name) {
        if (Languages::Change(name)) Init();
    }

    /// Empty when there is no language at that position.
    static std::string GetLanguage(int index) {
        return index >= 0 && index < std::ssize(Languages::kAll) ? std::string(Languages::kAll[index].name) : "";
    }

private:
    struct Instance : TextTable {
        Instance() : TextTable(Keys::kName, Keys::kKeys) {}
    };
};

/// One key of a table, searched for once, with a text to fall back on.
template <class Texts>
class TextGetter {
public:
    TextGetter(std::string key, std::string fallback) : m_Key(std::move(key)), defaultStr(std::move(fallback)) {}

    /// A backslash and an n in the text come back as a line break.
    std::string Get() {
        if (!mIndex) mIndex = Texts::GetIndex(m_Key);
        const std::string text = Texts::Get(*mIndex);
        return text.empty() ? defaultStr : Replace(text, "\\n", "\n");
    }

    static std::string GetCached(const std::string& key) { return Texts::Table().GetCached(key); }

private:
    std::string m_Key;
    std::string defaultStr;
    std::optional<int> mIndex;
};

}  // namespace BW
