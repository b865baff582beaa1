/*
 * Builds the debug console's option list and carries out what its buttons do. Small factories wrap
 * getters, setters and presses into ConsoleOption values, whose functions fetch the current state
 * when they are called. Four builders list the options by subject, and MakeOptions joins the lists
 * and puts them in order. A static initialiser gives the console the address of
 * ConsoleOptions::All, which builds the list on its first call and keeps it. Actions that need the
 * save root ask Save() for it when pressed, and skip their work on it while there is none.
 */
#include "devtools/console/ConsoleOptions.h"

#include <algorithm>
#include <filesystem>

#include "battle/flow/Battle.h"
#include "data/GameData.h"
#include "data/config/ConfigGroup.h"
#include "data/config/LocalSaver.h"
#include "data/equipment/EquipmentsGroupV2.h"
#include "data/progress/ProgressGroup.h"
#include "data/save/DataSaverContainer.h"
#include "data/settings/GameSettings.h"
#include "data/shop/ShopItemsGroup.h"
#include "data/skills/SkillsGroup.h"
#include "data/tasks/TasksGroup.h"
#include "engine/Runtime.h"
#include "engine/core/EnumNames.h"
#include "engine/platform/DebugConsole.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "framework/debug/DevSetting.h"
#include "framework/platform/QNative.h"
#include "framework/scene/SceneLoader.h"
#include "screens/home/root/PanelHome.h"
#include "services/adverts/AdMediationProvider.h"
#include "services/cloud/AndroidSaveGameServices.h"
#include "services/players/GameServices.h"
#include "services/remote/QBackendRemote.h"
#include "ui/adverts/AdsHelper.h"

namespace BW::DevTools {
namespace {

namespace fs = std::filesystem;
using Data::GameSettings;

// Both ends are included, so 2 to 50 gives 49 buttons. A level added here also needs a
// "level_N.json" among the test saves or in the data folder; without one its button logs an error.
constexpr int kFirstTestLevel = 2;
constexpr int kLastTestLevel = 50;

// Backs the two text options. Both start empty, and the accessors hand out references, so the
// console edits these strings in place.
struct Texts {
    std::string exportFilePath;
    std::string customSaveFile;
};

/// The save root, or null before a scene has made one.
Data::GameData* Save() {
    // Null covers both a missing root and one that is not initialised yet. The raw pointer is
    // meant for immediate use: the actions here ask for it again at each press instead of storing
    // it.
    const Ref<Data::GameData> save = Data::GameData::Instance();
    return save && save->Initialized() ? &*save : nullptr;
}

// Case counts: "on" and "1" give true, while "On" or "yes" gives no value, which the caller must
// treat as a refusal and not as off.
std::optional<bool> ParseSwitch(std::string_view text) {
    if (text == "on" || text == "true" || text == "1") return true;
    if (text == "off" || text == "false" || text == "0") return false;
    return std::nullopt;
}

// The base of the other on/off factories. Getter and setter are captured by value, because the
// option outlives this call. What read returns, "on" or "off", is also accepted by write, so a
// value that was read can be written back unchanged.
ConsoleOption Switch(std::string category, std::string name, std::string label, Function<bool()> get,
                     Function<void(bool)> set) {
    ConsoleOption option{.category = std::move(category), .name = std::move(name), .label = std::move(label)};
    option.kind = OptionKind::Switch;
    option.read = [get] { return std::string(get() ? "on" : "off"); };
    option.write = [set](std::string_view text) {
        // The result tells whether the text was understood, not what the setter did with it.
        // Unknown text leaves the state untouched.
        const std::optional<bool> on = ParseSwitch(text);
        if (on) set(*on);
        return on.has_value();
    };
    return option;
}

/// A switch over a flag that nothing else needs to hear of.
ConsoleOption Flag(std::string category, std::string name, std::string label, bool& (*flag)()) {
    // The function pointer is called again for each read and write, so the option holds no
    // reference of its own to the flag and follows whatever object the function finds at that
    // moment.
    return Switch(
        std::move(category), std::move(name), std::move(label), [flag] { return flag(); },
        [flag](bool on) { flag() = on; });
}

// Like Flag, but writes pass through SetValue instead of assigning to a reference, so that the
// preference itself takes part in the change.
ConsoleOption Preference(std::string category, std::string name, std::string label, PlayerPrefBool& (*pref)()) {
    return Switch(
        std::move(category), std::move(name), std::move(label), [pref] { return pref().Value(); },
        [pref](bool on) { pref().SetValue(on); });
}

// Text goes through ParseInt, and the number is stored only if that succeeds: "12" stores 12,
// while text that it rejects keeps the old number and returns false.
ConsoleOption Number(std::string category, std::string name, std::string label, int& (*value)()) {
    ConsoleOption option{.category = std::move(category), .name = std::move(name), .label = std::move(label)};
    option.kind = OptionKind::Number;
    option.read = [value] { return ToText(value()); };
    option.write = [value](std::string_view text) {
        const std::optional<int> number = ParseInt(text);
        if (number) value() = *number;
        return number.has_value();
    };
    return option;
}

// Takes whatever is typed, the empty string included, so write returns true in each case. Checks
// belong to the action that uses the text, as in ExportSave.
ConsoleOption Text(std::string category, std::string name, std::string label, std::string& (*value)(), int sort = 0) {
    ConsoleOption option{.category = std::move(category), .name = std::move(name), .label = std::move(label)};
    option.kind = OptionKind::Text;
    option.sort = sort;
    option.read = [value] { return value(); };
    option.write = [value](std::string_view text) {
        value() = std::string(text);
        return true;
    };
    return option;
}

// Sets no kind, so a button keeps the default one of ConsoleOption, and it has neither read nor
// write. The sort value places it within its category; equal values keep the order of listing.
ConsoleOption Button(std::string category, std::string name, std::string label, Function<void()> press, int sort = 0) {
    ConsoleOption option{.category = std::move(category), .name = std::move(name), .label = std::move(label)};
    option.sort = sort;
    option.press = std::move(press);
    return option;
}

// The choices are the enumerator names of EnemyID, so a new enemy appears here without a change to
// this function. Read and write use the same names, and a name outside the enum is refused without
// touching the chosen enemy.
ConsoleOption EnemyChoice() {
    ConsoleOption option{.category = "Test Enemy", .name = "TestEnemyID", .label = "Enemy ID"};
    option.kind = OptionKind::Choice;
    for (const Enumerator& enemy : Enumerators<IDs::EnemyID>()) option.choices.push_back(std::string(enemy.name));
    option.read = [] { return EnumName(GameSettings::TestEnemy().enemyId); };
    option.write = [](std::string_view text) {
        const std::optional<IDs::EnemyID> enemy = ParseEnum<IDs::EnemyID>(text);
        if (enemy) GameSettings::TestEnemy().enemyId = *enemy;
        return enemy.has_value();
    };
    return option;
}

// Looks the save up at the press and drops the action silently when there is none, so the actions
// passed in may rely on a valid reference.
void WithSave(void (*action)(Data::GameData&)) {
    if (Data::GameData* save = Save()) action(*save);
}

void CopyDeviceId() {
    const std::string id = ToUpperAscii(Device::UniqueId());
    Log::Info(id);
    Device::SetClipboard(id);
}

void LogAdaptivePerformance() {
    // The desktop has no performance service: it reports itself inactive, with the frame times it measures.
    const float frameMs = Time::UnscaledDelta() * 1000;
    // Placeholders are reused: {1} fills the six frame times with one measured value, and {2}
    // gives both levels -1. A frame of 0.02 s is logged as 20 ms, since the delta is in seconds.
    Log::Info(
        Format("AP Active {0}\nAP AverageCpuFrameTime {1}\nAP AverageFrameTime {1}\nAP AverageGpuFrameTime {1}"
               "\nAP CurrentCpuFrameTime {1}\nAP CurrentFrameTime {1}\nAP CurrentGpuFrameTime {1}"
               "\nAP CurrentCpuLevel {2}\nAP CurrentGpuLevel {2}\nAP PerformanceBottleneck {3}",
               false, frameMs, -1, "Unknown"));
}

void LogAllFileNames() {
    std::string names;
    std::error_code error;
    // With the error code passed, a folder that cannot be opened gives an empty range instead of
    // an exception, and the log line is then empty. Subfolders are listed by name but not entered.
    for (const fs::directory_entry& entry : fs::directory_iterator(Files::DataFolder(), error))
        names += entry.path().filename().string() + "\n";
    Log::Info(names);
}

void FetchAllSavedGames() {
    AndroidSaveGameServices::FetchAllSavedGames(
        DataSource::CacheOrNetwork, [](const List<Shared<SavedGame>>& games, SlotStatus status) {
            // The list of games is read only after a success; any other status ends here with an
            // error line.
            if (status != SlotStatus::Success) return Log::Error(Format("FetchAllSavedGames failed {0}", status));
            for (const Shared<SavedGame>& game : games)
                Log::Info(
                    Format("{0}\t{1}\t{2}\t{3}", game->filename, game->isOpen, game->lastModified, game->description));
        });
}

void UploadSaveGame() {
    // The cloud data and the play time sent with it come from the same save root, so without one
    // nothing is uploaded. The slot name is read at the press, and an empty one means the default
    // slot.
    Data::GameData* save = Save();
    if (!save) return;
    AndroidSaveGameServices::UploadSaveGame(ConsoleOptions::CustomSaveFile(), save->GetCloudData(),
                                            save->ProgressGroup().TotalPlayTime());
}

void DownloadSaveGame() {
    AndroidSaveGameServices::DownloadSaveGame(ConsoleOptions::CustomSaveFile(),
                                              [](bool, const std::optional<std::string>& text) {
                                                  // The save root is looked up when the answer
                                                  // arrives, not when the request is made, so the
                                                  // callback holds no pointer from before. The flag
                                                  // that comes first is ignored: the text alone
                                                  // decides, and a missing or empty one changes
                                                  // nothing.
                                                  Data::GameData* save = Save();
                                                  if (!save || !text || text->empty()) return;
                                                  // The home scene is loaded only after a successful
                                                  // import; a failed one leaves the player where they
                                                  // are.
                                                  if (save->ImportCloudData(*text))
                                                      SceneLoader::LoadScene(GameSettings::SCENE_HOME);
                                              });
}

/// The wrapper refuses when no slot has been picked; the console reports that instead of failing.
void DeleteSavedGame() {
    try {
        AndroidSaveGameServices::DeleteSelectedSaveGame();
    } catch (const std::invalid_argument& refusal) {
        Log::Error(std::string("DeleteSavedGame: no save game is selected. ") + refusal.what());
    }
}

void CopyUserId() {
    Device::SetClipboard(GameServices::UserId());
    Log::Info("UserId: " + GameServices::UserId());
}

// What was changed since the last save is written first, so that the save made on quitting finds nothing of the old
// game left to write back.
void DeleteSave() {
    if (Data::GameData* save = Save()) save->Save(true);
    // Deleting does not depend on the save root: with none, the write above is skipped and the
    // stored documents are still removed before the quit.
    DataSaverContainer::DeleteAll();
    Runtime::RequestQuit();
}

/// The device and the home screens.
List<ConsoleOption> DeviceAndHomeOptions() {
    // The list is built once and may exist before any save does, so the game's data is reached
    // through lambdas that look it up at each use. Functions whose signatures already fit, such as
    // those of Device, are passed directly.
    return {
        Switch("System", "NeverSleep", "NeverSleep", Device::IsScreenKeptAwake, Device::KeepScreenAwake),
        Switch("System", "AutoBackUp", "AutoBackUp", Data::LocalSaver::AutoBackUp, Data::LocalSaver::SetAutoBackUp),
        Button("System", "CopyDeviceId", "CopyDeviceId", CopyDeviceId),
        Button("System", "LogTimeSinceBoot", "LogTimeSinceBoot",
               [] { Log::Info("TimeSinceBoot: " + ToText(QNative::getMillisSinceBoot())); }),

        Button("Home", "LevelUp", "LevelUp",
               [] {
                   // The level rises by way of experience: the amount that the progress group
                   // names for the next level is added to it, instead of the level being set.
                   WithSave([](Data::GameData& save) {
                       save.ProgressGroup().AddPlayerExp(save.ProgressGroup().GetExpRequiredForNextLevel());
                   });
               }),
        Button("Home", "ResetLevel", "ResetLevel",
               [] { WithSave([](Data::GameData& save) { save.ProgressGroup().ResetLevel(); }); }),
        Button("Home", "ResetTalents", "ResetTalents",
               [] { WithSave([](Data::GameData& save) { save.SkillsGroup().ResetTalents(); }); }),
        Button("Home", "ResetAchievements", "ResetAchievements",
               [] { WithSave([](Data::GameData& save) { save.TasksGroup().ResetAchievements(); }); }),
        Button("Home", "ResetDailyTasks", "ResetDailyTasks",
               [] { WithSave([](Data::GameData& save) { save.TasksGroup().ResetDailyTasks(); }); }),
        Button("Home", "LaunchReviewObject", "LaunchReviewObject",
               [] {
                   if (const Ref<PanelHome> home = PanelHome::Instance()) home->LaunchReviewObject();
               }),
        Switch(
            "Home", "UnlockAllWeapons", "UnlockAllWeapons",
            [] { return Save() && Save()->EquipmentsGroupV2().checkUnlockAll.Value(); },
            [](bool on) {
                // Without a save the switch reads as off and a write has no effect, yet the
                // console is still told that the text was accepted.
                if (Data::GameData* save = Save()) save->EquipmentsGroupV2().checkUnlockAll.SetValue(on);
            }),
        Switch("Home", "ShowFullTime", "Shop show full time", Data::ShopItemsGroup::ShowFullTime,
               Data::ShopItemsGroup::SetShowFullTime),
        Switch(
            "Home", "Rated", "Rated", [] { return Save() && Save()->ConfigGroup().Rated().Value(); },
            [](bool on) {
                if (Data::GameData* save = Save()) save->ConfigGroup().Rated().SetValue(on);
            }),
    };
}

/// Cheats, graphics, and the save on this device.
List<ConsoleOption> CheatAndSaveOptions() {
    // Option names need not match the fields behind them: AutoSelectPA, for instance, switches
    // autoPlay. Follow the lambda, not the label, to find what an option changes.
    return {
        Button("Cheat", "ClearArea", "ClearArea",
               [] {
                   // The battle must exist and be running; at other times, as on the home screens,
                   // the press does nothing.
                   if (const Ref<Battle> battle = Battle::Instance(); battle && battle->IsRunning())
                       battle->ClearAreaImmediately();
               }),
        Flag("Cheat", "PlayerNoDead", "PlayerNoDead", []() -> bool& { return GameSettings::Cheat().playerNoDead; }),
        Flag("Cheat", "EnemyNoDead", "EnemyNoDead", []() -> bool& { return GameSettings::Cheat().enemyNoDead; }),
        Flag("Cheat", "InstantReload", "InstantReload", []() -> bool& { return GameSettings::Cheat().instantReload; }),
        Flag("Cheat", "InfinityAmmo", "InfinityAmmo", []() -> bool& { return GameSettings::Cheat().infinityAmmo; }),
        Flag("Cheat", "OneHitKill", "OneHitKill", []() -> bool& { return GameSettings::Cheat().oneHitKill; }),
        Flag("Cheat", "EnemyAutoDie", "EnemyAutoDie", []() -> bool& { return GameSettings::Cheat().enemyAutoDie; }),
        Flag("Cheat", "AutoSkill", "AutoSkill", []() -> bool& { return GameSettings::Cheat().autoSkill; }),
        Flag("Cheat", "UnlockAllSkills", "UnlockAllSkills",
             []() -> bool& { return GameSettings::Cheat().unlockAllSkills; }),
        Flag("Cheat", "AutoSelectPA", "AutoSelectPA", []() -> bool& { return GameSettings::Cheat().autoPlay; }),

        Button("Global", "LogAdaptivePerformance", "LogAdaptivePerformance", LogAdaptivePerformance),
        Preference("Global", "postProcessing", "postProcessing",
                   []() -> PlayerPrefBool& { return GameSettings::Graphic().postProcessing; }),
        Preference("Global", "battleShadow", "Battle Shadow",
                   []() -> PlayerPrefBool& { return GameSettings::Graphic().battleShadow; }),
        Preference("Global", "homeShadow", "Home Shadow",
                   []() -> PlayerPrefBool& { return GameSettings::Graphic().homeShadow; }),
        Preference("Global", "shockwave", "shockwave",
                   []() -> PlayerPrefBool& { return GameSettings::Graphic().shockwave; }),
        Preference("Global", "minimizeVFX", "minimizeVFX",
                   []() -> PlayerPrefBool& { return GameSettings::Graphic().minimizeVFX; }),
        Preference("Global", "showDMG", "showDMG", []() -> PlayerPrefBool& { return GameSettings::Graphic().showDMG; }),
        Preference("Global", "EnableLog", "EnableLog",
                   []() -> PlayerPrefBool& { return DevSetting::Instance().enableLogSystem; }),
        Switch("Global", "ShowFPS", "ShowFPS", DevSetting::ShowFPS, DevSetting::SetShowFPS),
        Preference("Global", "FakeLeaderboard", "FakeLeaderboard", Data::LocalSaver::FakeLeaderboard),

        Button("Save", "LogAllFileNames", "Log files", LogAllFileNames),
        Button("Save", "DeleteSave", "DeleteSave", DeleteSave),

        Text("Export Save", "ExporttFilePath", "File name", ConsoleOptions::ExportFilePath),
        Button("Export Save", "ExportSave", "Export", [] { ConsoleOptions::ExportSave(); }),
    };
}

/// A test save for each level.
List<ConsoleOption> TestSaveOptions() {
    // The level doubles as the sort value, which keeps the buttons in numeric order, level 9
    // before level 10, where sorting by name would put "level_10" first.
    List<ConsoleOption> options;
    for (int level = kFirstTestLevel; level <= kLastTestLevel; ++level) {
        // This name serves as the option's name and as the file name without its extension. The
        // lambda copies it, since the string ends with this pass of the loop.
        const std::string name = "level_" + ToText(level);
        options.push_back(Button(
            "Test User Data", name, "Level " + ToText(level), [name] { ConsoleOptions::ImportSave(name); }, level));
    }
    return options;
}

/// Test battles and enemies, adverts, remote configuration and the game services.
List<ConsoleOption> TestAndServiceOptions() {
    // Sort values matter only inside one category. In "Game Services" the two entries without a
    // value come first at 0, followed by 1, 2, 3, 6, 7 and 8; gaps are harmless and leave room for
    // later options.
    return {
        Flag("Battle Test Mode", "BattleTestMode", "Enable Battle Test Mode",
             []() -> bool& { return GameSettings::TestMap().enabled; }),
        Number("Battle Test Mode", "BattleTestMap", "Battle Test Map",
               []() -> int& { return GameSettings::TestMap().mapId; }),
        Number("Battle Test Mode", "BattleTestArea", "Battle Test Area",
               []() -> int& { return GameSettings::TestMap().areaId; }),
        Number("Battle Test Mode", "PlayerLevel", "Battle Test Player Level",
               []() -> int& { return GameSettings::TestMap().playerLevel; }),
        Switch("Battle Test Mode", "TestEndlessModeMap", "TestEndlessModeMap", Data::LocalSaver::TestEndlessMap,
               Data::LocalSaver::SetTestEndlessMap),

        Flag("Test Enemy", "EnableTestEnemyID", "Enable Test Enemy",
             []() -> bool& { return GameSettings::TestEnemy().enabled; }),
        EnemyChoice(),
        Flag("Test Enemy", "TestEnemyBossArea", "Test Enemy Boss Area",
             []() -> bool& { return GameSettings::TestEnemy().bossArea; }),
        Number("Test Enemy", "TestEnemyNumber", "Test Enemy Number",
               []() -> int& { return GameSettings::TestEnemy().number; }),

        Button(
            "Ads", "ResetFreeRewards", "Reset Free Rewards",
            [] { WithSave([](Data::GameData& save) { save.ShopItemsGroup().ResetFreeRewards(); }); }, 5),
        Button(
            "Ads", "ShowVideoRewardedAd", "Show Rewards Ads", [] { AdsHelper::ShowVideoRewardedAd("test", {}); }, 5),
        Button("Ads", "ShowBanner", "Show Banner", AdsHelper::DisplayBanner, 6),
        Button("Ads", "HideBanner", "Hide Banner", AdsHelper::HideBanner, 7),
        Button(
            "Ads", "ShowInterstitial", "Show Interstitial Ads", [] { AdsHelper::ShowInterstitialAd("test"); }, 8),
        Button(
            "Ads", "ShowMediationDebugger", "Show Mediation Debugger",
            [] { AdMediationProvider::Instance().ShowMediationDebugger(); }, 8),

        Button("Remote Config", "FetchDataAsync", "Fetch remote data", [] { QBackendRemote::FetchDataAsync(); }),
        Button("Remote Config", "LogRemoteConfig", "Log remote data", QBackendRemote::LogFetchedData),

        Button("Game Services", "InitGameServices", "Init Game Services", [] { GameServices::Init(); }),
        Button("Game Services", "LogGameServices", "Copy UserId", CopyUserId),
        Button(
            "Game Services", "ShowSelectSavedGameUI", "Show Select Save Game UI",
            [] { AndroidSaveGameServices::ShowSelectSaveGameUI("Save Game"); }, 1),
        Button("Game Services", "DeleteSavedGame", "Delete Save Game", DeleteSavedGame, 2),
        Button("Game Services", "FetchAllSavedGames", "Fetch All Save Games", FetchAllSavedGames, 3),
        Button("Game Services", "UploadSaveGame", "Upload Save Game", UploadSaveGame, 6),
        Button("Game Services", "DownloadSaveGame", "Download Save Game", DownloadSaveGame, 7),
        Text("Game Services", "CustomSaveFile", "Custom Save File", ConsoleOptions::CustomSaveFile, 8),

        Button("Other", "Quit", "Quit", Runtime::RequestQuit),
    };
}

// Runs once, from All. The order of the four parts in the loop decides the order of the
// categories, because a category's place is set by its first option: "System" leads and "Other"
// comes last.
List<ConsoleOption> MakeOptions() {
    List<ConsoleOption> options;
    for (const List<ConsoleOption>& part :
         {DeviceAndHomeOptions(), CheatAndSaveOptions(), TestSaveOptions(), TestAndServiceOptions()}) {
        options.insert(options.end(), part.begin(), part.end());
    }

    // The console groups by category in the order that they first appear, then orders by sort value.
    List<std::string> categories;
    // Must be complete before the sort starts, since the comparison takes a category's rank from
    // its index here. It is kept apart from the options because those move while they are sorted.
    for (const ConsoleOption& option : options)
        if (!categories.Contains(option.category)) categories.push_back(option.category);
    // The sort has to be stable, because many options share a value. In "Ads" the values are 5, 5,
    // 6, 7, 8, 8: "Reset Free Rewards" stays ahead of "Show Rewards Ads" only because it was
    // listed first.
    std::ranges::stable_sort(options, [&](const ConsoleOption& a, const ConsoleOption& b) {
        const int categoryA = categories.IndexOf(a.category);
        const int categoryB = categories.IndexOf(b.category);
        return categoryA != categoryB ? categoryA < categoryB : a.sort < b.sort;
    });
    return options;
}

// Exists for its side effect. The initialiser registers the source and the comma operator then
// yields true, a value that nothing reads. Just the address of All is passed, so the options need
// not be built during static initialisation.
[[maybe_unused]] const bool kRegistered = (DebugConsole::SetOptionSource(&ConsoleOptions::All), true);

/// A name that stays inside the data folder when joined to it: no folder part, and not a folder itself.
bool IsPlainFileName(std::string_view name) {
    // Both kinds of slash are refused on every platform: "run1.json" passes, "a/b" and ".." do
    // not. An empty name would pass too, so the caller has to test for that first.
    return name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos;
}

}  // namespace

const List<ConsoleOption>& ConsoleOptions::All() {
    // The list is built at the first call and is constant afterwards, so references to it and
    // pointers from Find stay valid while the program runs. Values shown in the console are still
    // current, as the options read them through functions.
    static const List<ConsoleOption> options = MakeOptions();
    return options;
}

const ConsoleOption* ConsoleOptions::Find(std::string_view name) {
    // Compares the option's name, not its label, exactly and with case, over all categories. Names
    // therefore have to be unique across the whole list: of two equal ones, only the first in
    // console order could be found.
    const auto found = std::ranges::find(All(), name, &ConsoleOption::name);
    return found == All().end() ? nullptr : &*found;
}

std::string& ConsoleOptions::ExportFilePath() {
    return PerRun<Texts>().exportFilePath;
}

std::string& ConsoleOptions::CustomSaveFile() {
    return PerRun<Texts>().customSaveFile;
}

bool ConsoleOptions::ExportSave() {
    const std::string& name = ExportFilePath();
    // Tested before the check for a plain name, which lets an empty string through.
    if (name.empty()) {
        Log::Error("ExporttFilePath couldn't be empty!");
        return false;
    }
    if (!IsPlainFileName(name)) {
        Log::Error("ExporttFilePath must be a file name, not a path: " + name);
        return false;
    }
    // The name is used as typed, with no extension added. ImportSave does add ".json", so an
    // export has to be named "level_2.json" for the "Level 2" button to look for it in the data
    // folder.
    const fs::path path = Files::DataFolder() / name;
    // A failed backup returns false with no line from here; the success line below is written only
    // once the backup has reported that it worked.
    if (!DataSaverContainer::BackupData(path)) return false;
    Log::Info("Exported save to " + path.string() + "!");
    return true;
}

void ConsoleOptions::ImportSave(const std::string& fileName) {
    Data::GameData* save = Save();
    if (!save) return;
    // A file in the data folder takes precedence over the bundled one of the same name: for
    // "level_2" the first look is at "level_2.json" there, then at "Test/level_2.json" in the
    // resources.
    const std::optional<std::string> local = Files::Read(Files::DataFolder() / (fileName + ".json"));
    // An unreadable save changes nothing, and the game goes on as it was.
    if (local && !local->empty()) {
        // Once a local file has content, the bundled save is not tried, even if the import fails.
        // A successful local import asks the game to quit, unlike the bundled one, which loads the
        // home scene.
        if (save->Import(*local)) Runtime::RequestQuit();
        return;
    }
    // Reached when the local file is missing or empty, so an empty file counts as no file.
    const std::optional<std::string> bundled = Assets::ReadText("Test/" + fileName + ".json");
    if (!bundled || bundled->empty()) {
        Log::Error("Not found file " + fileName);
        return;
    }
    if (save->Import(*bundled)) SceneLoader::LoadScene(GameSettings::SCENE_HOME);
}

}  // namespace BW::DevTools
