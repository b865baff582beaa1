#include "localization/TextTable.h"

#include "engine/canvas/graphics/Label.h"
#include "localization/Languages.h"

namespace BW {

TextTable::TextTable(std::string_view name, std::string_view keys) : m_Name(name) {
    for (const std::string& key : Split(keys, ',')) m_Keys.push_back(Trim(key));
}

int TextTable::WantedLanguage() const {
    const int chosen = Languages::IndexOf(Languages::Choice());
    if (chosen >= 0) return chosen;
    return m_LanguageIndex >= 0 ? m_LanguageIndex : Languages::kDefaultIndex;
}

std::string TextTable::PathOf(std::string_view language) const {
    return fmt::format("{}/{}_{}", folder, m_Name, language);
}

void TextTable::Init() {
    const int wanted = WantedLanguage();
    if (wanted == m_LanguageIndex) return;

    const Language& language = Languages::kAll[wanted];
    const std::optional<std::string> file = Assets::ReadText(PathOf(language.name));
    if (!file) return;
    std::optional<List<std::string>> texts = GetJsonList(*file);
    if (!texts) return Faults::Report(PathOf(language.name) + ": expected an array of strings");

    m_Texts = std::move(*texts);
    m_LanguageIndex = wanted;
    Fonts::SetRegion(language.region);
    m_DynamicTexts.RemoveIf([](const DynamicText& text) { return !text.label; });
    for (const DynamicText& text : m_DynamicTexts) Write(text);
    onLanguageChanged.Raise();
}

Routine TextTable::InitAsync() {
    if (WantedLanguage() == m_LanguageIndex) co_return;
    co_await NextFrame();
    Init();
}

const List<std::string>& TextTable::GetTexts() {
    if (m_LanguageIndex < 0) Init();
    return m_Texts;
}

std::string TextTable::Get(int id) {
    const List<std::string>& texts = GetTexts();
    return texts.HasIndex(id) ? texts[id] : "";
}

std::string TextTable::Get(int id, const std::vector<FormatArgument>& arguments) {
    return Fill(Get(id), arguments);
}

std::string TextTable::GetCached(const std::string& key) {
    const auto [entry, isNew] = m_CachedIndices.try_emplace(key);
    if (isNew) entry->second = GetIndex(key);
    const std::string text = Get(entry->second);
    return text.empty() ? key : text;
}

void TextTable::RegisterDynamicText(Ref<Label> label, int id, SharedArguments arguments) {
    if (!label) return;
    const auto known = std::ranges::find(m_DynamicTexts, label, &DynamicText::label);
    if (known != m_DynamicTexts.end() && known->id == id && known->arguments == arguments) return;

    UnregisterDynamicText(label);
    const DynamicText text{label, id, std::move(arguments)};
    Write(text);
    m_DynamicTexts.push_back(text);
}

void TextTable::UnregisterDynamicText(Ref<Label> label) {
    m_DynamicTexts.RemoveIf([label](const DynamicText& text) { return text.label == label; });
}

void TextTable::Write(const DynamicText& text) {
    const SharedArguments& arguments = text.arguments;
    text.label->SetText(arguments ? Get(text.id, AsArguments(*arguments)) : Get(text.id));
}

std::optional<List<std::string>> TextTable::GetJsonList(std::string_view json) {
    return FromJsonText<List<std::string>>(json);
}

std::vector<FormatArgument> TextTable::AsArguments(const std::vector<std::string>& texts) {
    return std::vector<FormatArgument>(texts.begin(), texts.end());
}

std::string TextTable::Fill(std::string text, const std::vector<FormatArgument>& arguments) {
    Faults::Guard(nullptr, [&] { text = FormatList(text, arguments); });
    return text;
}

}  // namespace BW
