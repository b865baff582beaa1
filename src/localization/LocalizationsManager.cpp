/*
 * Stores the language choice, then has each table load it. The tables read the choice for
 * themselves, so storing must come before loading. Listeners here are told once all tables have
 * had their turn, after the tables' own events.
 */
#include "localization/LocalizationsManager.h"

#include "localization/LocalizationCommon.h"
#include "localization/LocalizationMod.h"
#include "localization/LocalizationSkill.h"
#include "localization/LocalizationTask.h"
#include "localization/LocalizationTutorial.h"

namespace BW {

std::array<TextTable*, 5> LocalizationsManager::Tables() {
    return {&LocalizationCommon::Table(), &LocalizationMod::Table(), &LocalizationTutorial::Table(),
            &LocalizationSkill::Table(), &LocalizationTask::Table()};
}

std::string LocalizationsManager::CurrentLanguage() {
    return Languages::Choice();
}

void LocalizationsManager::SetCurrentLanguage(std::string_view name) {
    if (Languages::Change(name)) Init("");
}

std::string LocalizationsManager::GetSystemLanguage() {
    if (Languages::HasChoice()) return Languages::Choice();
    // The result is not stored. On a fresh Thai device this gives "thai (th)" while
    // CurrentLanguage still gives "english (en)", until the name is passed to Init.
    const auto spoken = std::ranges::find(Languages::kAll, Device::Language(), &Language::device);
    return std::string(spoken == Languages::kAll.end() ? Languages::kDefault : spoken->name);
}

void LocalizationsManager::Init(std::string_view name) {
    Languages::Store(name);
    for (TextTable* table : Tables()) table->Init();
    OnLanguageChanged().Raise();
}

Routine LocalizationsManager::InitAsync(std::string name) {
    Languages::Store(name);
    // Each table that has to load waits a frame first, so with two of the five already current
    // this takes three frames. Until the end, tables may differ in language.
    for (TextTable* table : Tables()) co_await table->InitAsync();
    OnLanguageChanged().Raise();
}

void LocalizationsManager::SetFolder(const std::string& folder) {
    // Loads nothing. The folder counts from a table's next load, and a table already in the wanted
    // language does not load again.
    for (TextTable* table : Tables()) table->Folder = folder;
}

Event<>& LocalizationsManager::OnLanguageChanged() {
    // A type of its own gives this event its own PerRun object.
    struct LanguageChanged : Event<> {};
    return PerRun<LanguageChanged>();
}

}  // namespace BW
