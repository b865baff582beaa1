/*
 * Holds one table's keys and its texts in the loaded language, matched by position. Init reads the
 * file for the wanted language, swaps the texts in, rewrites the registered labels and raises the
 * event. Reading a text triggers the first load by itself, but a later change of language needs a
 * call to Init.
 */
#include "localization/TextTable.h"

#include "engine/canvas/graphics/Label.h"
#include "localization/Languages.h"

namespace BW {

TextTable::TextTable(std::string_view name, std::string_view keys) : m_Name(name) {
    // The keys arrive as the source text of an enumeration, so "A, B" splits into "A" and " B",
    // and trimming makes the second findable. Each position equals the enumerator's value as long
    // as no key is given an explicit one.
    for (const std::string& key : Split(keys, ',')) m_Keys.push_back(Trim(key));
}

int TextTable::WantedLanguage() const {
    const int chosen = Languages::IndexOf(Languages::Choice());
    if (chosen >= 0) return chosen;
    // A stored name that is none of ours keeps the loaded language, or selects the default when
    // nothing is loaded.
    return curLangIndex >= 0 ? curLangIndex : Languages::kDefaultIndex;
}

std::string TextTable::PathOf(std::string_view language) const {
    // For example, the tutorial table in Thai ends in "LocalizationTutorial_thai (th)".
    return fmt::format("{}/{}_{}", Folder, m_Name, language);
}

void TextTable::Init() {
    const int wanted = WantedLanguage();
    if (wanted == curLangIndex) return;

    const Language& language = Languages::kAll[wanted];
    const std::optional<std::string> file = Assets::ReadText(PathOf(language.name));
    // Both failures leave the old texts and index in place, so the next Init tries again.
    if (!file) return;
    std::optional<List<std::string>> texts = GetJsonList(*file);
    if (!texts) return Faults::Report(PathOf(language.name) + ": expected an array of strings");

    mTexts = std::move(*texts);
    // Set before the labels and listeners run, since LocalizedText compares this index to decide
    // whether to rewrite.
    curLangIndex = wanted;
    Fonts::SetRegion(language.region);
    // Write uses the component unchecked, so entries whose label is gone must be dropped first.
    mDynamicTexts.RemoveIf([](const DynamicText& text) { return !text.component; });
    for (const DynamicText& text : mDynamicTexts) Write(text);
    onLanguageChanged.Raise();
}

Routine TextTable::InitAsync() {
    if (WantedLanguage() == curLangIndex) co_return;
    co_await NextFrame();
    // Works out the wanted language again, so a choice made during the wait counts.
    Init();
}

const List<std::string>& TextTable::GetTexts() {
    if (curLangIndex < 0) Init();
    return mTexts;
}

std::string TextTable::Get(int id) {
    const List<std::string>& texts = GetTexts();
    return texts.HasIndex(id) ? texts[id] : "";
}

std::string TextTable::Get(int id, const std::vector<FormatArgument>& arguments) {
    return Fill(Get(id), arguments);
}

std::string TextTable::GetCached(const std::string& key) {
    const auto [entry, isNew] = cachedTexts.try_emplace(key);
    // Positions are the same in all languages, so the cache outlives a change of language. A
    // failed search is cached too, and the key itself is then shown.
    if (isNew) entry->second = GetIndex(key);
    const std::string text = Get(entry->second);
    return text.empty() ? key : text;
}

void TextTable::RegisterDynamicText(Ref<Label> label, int id, SharedArguments arguments) {
    if (!label) return;
    const auto known = std::ranges::find(mDynamicTexts, label, &DynamicText::component);
    if (known != mDynamicTexts.end() && known->key == id && known->args == arguments) return;

    // Keeps one entry to a label, so that an older one cannot overwrite the new text at the next
    // load.
    UnregisterDynamicText(label);
    const DynamicText text{label, id, std::move(arguments)};
    // Written before it joins the list: Get may load the table, which writes all listed labels.
    Write(text);
    mDynamicTexts.push_back(text);
}

void TextTable::UnregisterDynamicText(Ref<Label> label) {
    mDynamicTexts.RemoveIf([label](const DynamicText& text) { return text.component == label; });
}

void TextTable::Write(const DynamicText& text) {
    const SharedArguments& arguments = text.args;
    text.component->SetText(arguments ? Get(text.key, AsArguments(*arguments)) : Get(text.key));
}

std::optional<List<std::string>> TextTable::GetJsonList(std::string_view json) {
    return FromJsonText<List<std::string>>(json);
}

std::vector<FormatArgument> TextTable::AsArguments(const std::vector<std::string>& texts) {
    return std::vector<FormatArgument>(texts.begin(), texts.end());
}

std::string TextTable::Fill(std::string text, const std::vector<FormatArgument>& arguments) {
    // If formatting throws, the assignment does not happen and the text keeps its placeholders.
    Faults::Guard(nullptr, [&] { text = FormatList(text, arguments); });
    return text;
}

}  // namespace BW
