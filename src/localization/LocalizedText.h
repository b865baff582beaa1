#pragma once

#include <string>
#include <string_view>

#include "framework/Namespaces.h"

namespace Engine {
class Label;
}

namespace BW {

class TextTable;

enum class CaseType { None, LowerCase, UpperCase, SentenceCase, CapitalizeEachWord };

/// Keeps the label on its object equal to one key of a table, in the loaded language. Where the table has no text,
/// the authored one stays. Templates name one of the classes below: {"m_LocalizedIDString": "SHOP"}.
class LocalizedText : public Component {
public:
    static void Describe(Fields<LocalizedText>& fields);

    const std::string& LocalizedIDString() const { return m_LocalizedIDString; }

    /// Shows another text, or the same with other arguments, at once.
    void Set(int id, List<std::string> arguments = {});
    void Set(std::string key, List<std::string> arguments = {});

    /// Does nothing while the text is current.
    void Refresh();

    /// Lower case, but for a first letter from a to z and whatever follows a full stop and white space.
    static std::string ToSentenceCase(std::string_view text);
    /// Capitals stay as they are.
    static std::string ToCapitalizeEachWord(std::string_view text);

private:
    virtual TextTable& Table() const = 0;

    void OnAssembled() override;
    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;

    std::string Compose();

    /// Both are written. With neither given, the first is the label on its own object.
    Ref<Label> m_TxtPro;
    Ref<Label> m_Txt;
    std::string m_LocalizedIDString;
    CaseType m_CaseType = CaseType::None;

    /// Filled in after the re-casing, and so never re-cased.
    List<std::string> m_Args;

    /// Languages in which it leaves the label alone.
    List<std::string> m_IgnoredLangs;

    /// The key's position, once it has been searched for.
    int m_LocalizedID = -1;

    /// The table's language at the last refresh; none when the text is due in any case.
    std::optional<int> m_LanguageIndex;
};

class LocalizationCommonText final : public LocalizedText {
    TextTable& Table() const override;
};

class LocalizationModText final : public LocalizedText {
    TextTable& Table() const override;
};

class LocalizationSkillText final : public LocalizedText {
    TextTable& Table() const override;
};

class LocalizationTaskText final : public LocalizedText {
    TextTable& Table() const override;
};

class LocalizationTutorialText final : public LocalizedText {
    TextTable& Table() const override;
};

/// Marks a label that shows several scripts. It has nothing to do, since every label finds its own fonts.
class MutipleLanguageFont final : public Component {};

}  // namespace BW
