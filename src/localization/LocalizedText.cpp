/*
 * Components that write a table's text to their labels. Set or the content supplies a key, Compose
 * turns it into a position, fetches the text, re-cases it and fills in the arguments, and Refresh
 * writes the result. Refresh runs on enabling and at each language change of the table, and
 * remembers the language it wrote so that repeated calls cost little. The subclasses differ only
 * in the table they name.
 */
#include "localization/LocalizedText.h"

#include "engine/canvas/graphics/Label.h"
#include "engine/text/Unicode.h"
#include "framework/debug/Debug.h"
#include "localization/LocalizationCommon.h"
#include "localization/LocalizationMod.h"
#include "localization/LocalizationSkill.h"
#include "localization/LocalizationTask.h"
#include "localization/LocalizationTutorial.h"

namespace BW {

namespace {

std::string Recase(const std::string& text, CaseType type) {
    switch (type) {
        case CaseType::LowerCase: return Unicode::ToLower(text);
        case CaseType::UpperCase: return Unicode::ToUpper(text);
        case CaseType::SentenceCase: return LocalizedText::ToSentenceCase(text);
        case CaseType::CapitalizeEachWord: return LocalizedText::ToCapitalizeEachWord(text);
        default: return text;
    }
}

}  // namespace

// LocalizedText itself is abstract, so only the classes that name a table are registered.
REGISTER_COMPONENT(LocalizationCommonText);
REGISTER_COMPONENT(LocalizationModText);
REGISTER_COMPONENT(LocalizationSkillText);
REGISTER_COMPONENT(LocalizationTaskText);
REGISTER_COMPONENT(LocalizationTutorialText);
REGISTER_COMPONENT(MutipleLanguageFont);

// These strings are the names that content uses, so renaming a member must not change them. The
// cached position and language are left out, as they are worked out at run time.
void LocalizedText::Describe(Fields<LocalizedText>& fields) {
    fields.Add("m_TxtPro", &LocalizedText::m_TxtPro);
    fields.Add("m_Txt", &LocalizedText::m_Txt);
    fields.Add("m_LocalizedIDString", &LocalizedText::m_LocalizedIDString);
    fields.Add("m_CaseType", &LocalizedText::m_CaseType);
    fields.Add("m_Args", &LocalizedText::m_Args);
    fields.Add("m_IgnoredLangs", &LocalizedText::m_IgnoredLangs);
}

void LocalizedText::Set(int id, List<std::string> arguments) {
    Set(Table().Keys()[id], std::move(arguments));
}

void LocalizedText::Set(std::string key, List<std::string> arguments) {
    // The position belongs to the old key. It is kept when only the arguments change, which saves
    // a search.
    if (key != m_LocalizedIDString) m_LocalizedID = -1;
    m_LocalizedIDString = std::move(key);
    m_Args = std::move(arguments);
    // An empty optional equals no index, so Refresh cannot take the label for current, even in an
    // unchanged language.
    m_LanguageIndex.reset();
    Refresh();
}

void LocalizedText::Refresh() {
    // In an ignored language nothing is recorded, so the text is still due when another language
    // comes.
    if (m_LanguageIndex == Table().LanguageIndex() || m_IgnoredLangs.Contains(Languages::Choice())) return;

    const std::string text = Compose();
    for (const Ref<Label>& label : {m_Txt, m_TxtPro}) {
        // An unknown key or a missing text composes to nothing, and the label keeps what it shows.
        if (label && !text.empty()) label->SetText(text);
    }
    // Asked for again after Compose, whose Get may have loaded the table and so changed its
    // language.
    m_LanguageIndex = Table().LanguageIndex();
}

std::string LocalizedText::Compose() {
    // A key that was not found stays at -1 and is searched for again the next time.
    if (m_LocalizedID < 0) m_LocalizedID = Table().GetIndex(m_LocalizedIDString);
    const std::string text = Recase(Table().Get(m_LocalizedID), m_CaseType);
    return m_Args.empty() ? text : TextTable::Fill(text, TextTable::AsArguments(m_Args));
}

std::string LocalizedText::ToSentenceCase(std::string_view text) {
    std::u32string characters = Unicode::Decode(Unicode::ToLower(text));
    // Other first letters, such as an accented one, stay in lower case.
    if (!characters.empty() && characters[0] >= 'a' && characters[0] <= 'z') {
        characters[0] = Unicode::ToUpper(characters[0]);
    }
    for (auto stop = characters.begin(); stop != characters.end(); ++stop) {
        if (*stop != '.') continue;
        const auto next = std::find_if_not(stop + 1, characters.end(), Unicode::IsSpace);
        // White space must follow the stop, which keeps numbers and abbreviations whole: "v1.5 OK.
        // go" becomes "V1.5 ok. Go". The second test covers a text that ends in a stop and spaces.
        if (next != stop + 1 && next != characters.end()) *next = Unicode::ToUpper(*next);
    }
    return Unicode::Encode(characters);
}

std::string LocalizedText::ToCapitalizeEachWord(std::string_view text) {
    std::u32string characters = Unicode::Decode(text);
    bool startsWord = true;
    for (char32_t& character : characters) {
        if (startsWord && Unicode::IsWordCharacter(character)) character = Unicode::ToUpper(character);
        // Only white space starts a word, so "big item-set" becomes "Big Item-set".
        startsWord = Unicode::IsSpace(character);
    }
    return Unicode::Encode(characters);
}

void LocalizedText::OnAssembled() {
    if (!m_TxtPro && !m_Txt) m_TxtPro = GetComponent<Label>();
}

void LocalizedText::OnValidate() {
    if (Table().GetIndex(m_LocalizedIDString) >= 0) return;
    const std::string problem = fmt::format("not found {} in {}", m_LocalizedIDString, Table().Name());
    Debug::LogError(Replace(Owner().Path(), "/", ".") + ": " + problem);
    // A misspelt key is broken content. An empty one may be waiting for Set.
    if (!m_LocalizedIDString.empty()) Faults::Report(this, problem);
}

void LocalizedText::OnEnable() {
    // Catches up with a language change missed while disabled. It comes before Add because it may
    // load the table, and that load raises this same event.
    Refresh();
    Table().onLanguageChanged.Add(this, &LocalizedText::Refresh);
}

void LocalizedText::OnDisable() {
    Table().onLanguageChanged.Remove(this, &LocalizedText::Refresh);
}

TextTable& LocalizationCommonText::Table() const {
    return LocalizationCommon::Table();
}

TextTable& LocalizationModText::Table() const {
    return LocalizationMod::Table();
}

TextTable& LocalizationSkillText::Table() const {
    return LocalizationSkill::Table();
}

TextTable& LocalizationTaskText::Table() const {
    return LocalizationTask::Table();
}

TextTable& LocalizationTutorialText::Table() const {
    return LocalizationTutorial::Table();
}

}  // namespace BW
