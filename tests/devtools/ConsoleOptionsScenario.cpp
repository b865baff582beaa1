/*
 * Drives the developer console's options as typed commands through a Pilot, then reads the game's
 * own state to see what each one did. A table pairs an option and its value with a check, and the
 * first test walks that table in order within one run of the game, so later rows stand on what
 * earlier rows left behind. It then presses the buttons that the table leaves out, and quits last.
 * The other tests start from a launch of their own, or read the option list without one, and cover
 * deleting the save, the order of listing, refused values, export names and imported test players.
 */
#include "data/GameData.h"
#include "data/config/ConfigGroup.h"
#include "data/config/LocalSaver.h"
#include "data/config/StartUp.h"
#include "data/economy/LogicAPI.h"
#include "data/equipment/EquipmentInventoryData.h"
#include "data/equipment/EquipmentsGroupV2.h"
#include "data/modes/BossRushModeGroup.h"
#include "data/modes/EndlessModeGroup.h"
#include "data/progress/ProgressGroup.h"
#include "data/save/DataSaverContainer.h"
#include "data/settings/GameSettings.h"
#include "data/shop/ShopItemsGroup.h"
#include "data/skills/SkillsGroup.h"
#include "data/tasks/TasksGroup.h"
#include "devtools/console/ConsoleOptions.h"
#include "engine/Runtime.h"
#include "engine/platform/DebugConsole.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "framework/debug/DevSetting.h"
#include "pilot/Pilot.h"
#include "pilot/Reports.h"
#include "services/local/LocalAdverts.h"
#include "support/EngineTest.h"
#include "ui/adverts/AdsHelper.h"
#include "ui/layout/ScreenSafeArea.h"

namespace BW {
namespace {

using Data::GameData;
using Data::GameSettings;
using DevTools::ConsoleOptions;
using DevTools::OptionKind;
using testing::Contains;
using testing::HasSubstr;

// The instance is looked up again on each call, so a check made after an import or a restart does
// not read through a reference taken before it.
GameData& Save() {
    return *GameData::Instance();
}

/// A value to give an option, and what the game shows for it afterwards. Buttons have no value.
struct OptionCase {
    std::string_view name;
    // Empty for a button, which leaves the command as the option's name followed by a space.
    std::string_view value;
    Function<bool()> took;
    /// What must hold beforehand for the option to make a difference, such as progress for a reset to undo; true
    /// once it does.
    Function<bool()> progress = {};
};

/// Fills and claims every task given, and tells whether any was claimed.
template <typename Task>
bool ClaimAll(const List<Ref<Task>>& tasks) {
    // Stays false for an empty list, so a row that needs progress stops the test instead of
    // passing with nothing to reset.
    bool claimed = false;
    for (const Ref<Task>& task : tasks) {
        task->ProgressCounter().FillMax();
        // The claim stands to the left of the "or" on purpose: with the operands swapped, the
        // first success would short-circuit the rest and leave the later tasks unclaimed.
        claimed = task->Claim().has_value() || claimed;
    }
    return claimed;
}

/// The house banner is on the screen, and the interface has made room for it.
bool BannerShows() {
    return PerRun<LocalAdverts>().IsBannerVisible() && ScreenSafeArea::TopOffset() > 0;
}

// Not simply the opposite of BannerShows. A banner that is gone while its offset remains, or the
// reverse, satisfies neither check, so a change that is half done fails in both directions.
bool BannerIsHidden() {
    return !PerRun<LocalAdverts>().IsBannerVisible() && ScreenSafeArea::TopOffset() == 0;
}

// An empty list is refused because all_of is true of no elements at all. A step also fails when it
// is the first of its chain but already filled, so a reset has to clear the counter as well as go
// back to step 1.
bool EveryAchievementIsAtItsFirstStep() {
    const List<Ref<Data::AchievementData>> steps = Save().TasksGroup().GetOpennedAchievements();
    return !steps.empty() && std::ranges::all_of(steps, [](const Ref<Data::AchievementData>& step) {
        return step->baseData.difficult == 1 && !step->Finished();
    });
}

/// Every option that changes the game, with the change it makes. The other buttons are pressed only for faults.
const List<OptionCase>& Cases() {
    // The order of the rows matters. LevelUp expects level 2 exactly, so it needs a player still
    // at level 1; the achievements row needs the tasks which that opens; ResetLevel then takes the
    // player back to 1. The export's name is set before ExportSave writes to it, and the banner is
    // shown before it is hidden. Put new rows where the state they need already exists.
    static const List<OptionCase> cases = {
        {"NeverSleep", "on", [] { return Device::IsScreenKeptAwake(); }},
        {"AutoBackUp", "on", [] { return Data::LocalSaver::AutoBackUp(); }},
        {"CopyDeviceId", "",
         [] { return !Device::Clipboard().empty() && Device::Clipboard() == ToUpperAscii(Device::UniqueId()); }},
        {"LevelUp", "", [] { return Save().ProgressGroup().PlayerLevel() == 2; }},
        // Tasks open at level 2.
        {"ResetAchievements", "", EveryAchievementIsAtItsFirstStep,
         [] { return ClaimAll(Save().TasksGroup().GetOpennedAchievements()) && !EveryAchievementIsAtItsFirstStep(); }},
        {"ResetDailyTasks", "",
         [] {
             // No finished tasks would also be true of an empty list, so there must be tasks open
             // as well.
             return Save().TasksGroup().CountFinishedDailyTasks() == 0 &&
                    !Save().TasksGroup().GetOpennedDailyTasks().empty();
         },
         [] {
             // The claims have to come first, since the count on the right is read after they have
             // changed it.
             return ClaimAll(Save().TasksGroup().GetOpennedDailyTasks()) &&
                    Save().TasksGroup().CountFinishedDailyTasks() > 0;
         }},
        {"ResetFreeRewards", "", [] { return !Save().ShopItemsGroup().ClaimedFreeReward(1); },
         [] { return Save().ShopItemsGroup().ClaimFreeReward(1) && Save().ShopItemsGroup().ClaimedFreeReward(1); }},
        {"ResetLevel", "",
         [] { return Save().ProgressGroup().PlayerLevel() == 1 && Save().ProgressGroup().PlayerExp() == 0; }},
        {"UnlockAllWeapons", "on", [] { return Save().EquipmentsGroupV2().checkUnlockAll.Value(); }},
        {"ShowFullTime", "on", [] { return Data::ShopItemsGroup::ShowFullTime(); }},
        {"Rated", "on", [] { return Save().ConfigGroup().Rated().Value(); }},
        {"PlayerNoDead", "on", [] { return GameSettings::Cheat().playerNoDead; }},
        {"EnemyNoDead", "on", [] { return GameSettings::Cheat().enemyNoDead; }},
        {"InstantReload", "on", [] { return GameSettings::Cheat().instantReload; }},
        {"InfinityAmmo", "on", [] { return GameSettings::Cheat().infinityAmmo; }},
        {"OneHitKill", "on", [] { return GameSettings::Cheat().oneHitKill; }},
        {"EnemyAutoDie", "on", [] { return GameSettings::Cheat().enemyAutoDie; }},
        {"AutoSkill", "on", [] { return GameSettings::Cheat().autoSkill; }},
        {"UnlockAllSkills", "on", [] { return GameSettings::Cheat().unlockAllSkills; }},
        {"AutoSelectPA", "on", [] { return GameSettings::Cheat().autoPlay; }},
        {"postProcessing", "off", [] { return !GameSettings::Graphic().postProcessing.Value(); }},
        {"battleShadow", "off", [] { return !GameSettings::Graphic().battleShadow.Value(); }},
        {"homeShadow", "off", [] { return !GameSettings::Graphic().homeShadow.Value(); }},
        {"shockwave", "off", [] { return !GameSettings::Graphic().shockwave.Value(); }},
        {"minimizeVFX", "on", [] { return GameSettings::Graphic().minimizeVFX.Value(); }},
        {"showDMG", "off", [] { return !GameSettings::Graphic().showDMG.Value(); }},
        {"EnableLog", "on", [] { return DevSetting::EnableLog(); }},
        {"ShowFPS", "on", [] { return DevSetting::ShowFPS(); }},
        {"FakeLeaderboard", "on", [] { return Data::LocalSaver::FakeLeaderboard().Value(); }},
        {"ExporttFilePath", "backup.json", [] { return ConsoleOptions::ExportFilePath() == "backup.json"; }},
        {"ExportSave", "", [] { return Files::Read(Files::DataFolder() / "backup.json").has_value(); }},
        {"BattleTestMode", "on", [] { return GameSettings::TestMap().enabled; }},
        {"BattleTestMap", "3", [] { return GameSettings::TestMap().mapId == 3; }},
        {"BattleTestArea", "2", [] { return GameSettings::TestMap().areaId == 2; }},
        {"PlayerLevel", "7", [] { return GameSettings::TestMap().playerLevel == 7; }},
        {"TestEndlessModeMap", "on", [] { return Data::LocalSaver::TestEndlessMap(); }},
        {"EnableTestEnemyID", "on", [] { return GameSettings::TestEnemy().enabled; }},
        {"TestEnemyID", "R_CREEP_RED", [] { return GameSettings::TestEnemy().enemyId == IDs::R_CREEP_RED; }},
        {"TestEnemyBossArea", "on", [] { return GameSettings::TestEnemy().bossArea; }},
        {"TestEnemyNumber", "4", [] { return GameSettings::TestEnemy().number == 4; }},
        {"CustomSaveFile", "slot_b", [] { return ConsoleOptions::CustomSaveFile() == "slot_b"; }},
        // The first battle's lesson keeps the banner away, and the connection has been confirmed.
        {"ShowBanner", "", BannerShows,
         [] { return AdsHelper::IsBannerReady() && Data::LogicAPI::HasInternet() && BannerIsHidden(); }},
        {"HideBanner", "", BannerIsHidden, BannerShows},
    };
    // The table is one static list, so iterators from separate calls to Cases() can be compared
    // with each other, as the search in the first test does.
    return cases;
}

/// These leave the scene or the game, and so come last, each in a run of its own.
bool LeavesTheGame(std::string_view name) {
    // The prefix covers the imports from level_2 to level_50 without naming them. LevelUp does not
    // match it, as the comparison minds case and wants the underscore.
    return name == "DeleteSave" || name == "Quit" || name.starts_with("level_");
}

class ConsoleOptionsScenario : public EngineTest {};

TEST_F(ConsoleOptionsScenario, EveryOptionIsSetOrPressedWithoutAFaultAndThoseThatChangeTheGameDoSo) {
    Pilot pilot;
    pilot.Launch();
    // The options are tried in a new player's first battle, whose lesson is what the ShowBanner
    // row counts on to find the banner away.
    pilot.Run("until scene SceneBattle");
    for (const OptionCase& row : Cases()) {
        SCOPED_TRACE(row.name);
        // This call may do the work as well as check it: the reset rows claim tasks or a reward
        // here. It must therefore run once, just before the option. A row without it holds an
        // empty function, hence the test in front.
        if (row.progress) ASSERT_TRUE(row.progress()) << "no progress to reset";
        pilot.Run(Format("option {0} {1}", row.name, row.value));
        EXPECT_TRUE(row.took());
    }
    for (const DevTools::ConsoleOption& option : ConsoleOptions::All()) {
        // Options of other kinds need a value, and there is none to give them here, so the sweep
        // takes in buttons alone.
        if (option.kind != OptionKind::Button || LeavesTheGame(option.name)) continue;
        if (std::ranges::find(Cases(), option.name, &OptionCase::name) != Cases().end()) continue;
        SCOPED_TRACE(option.name);
        // No state is compared after the press. A command that fails throws out of Run, and that
        // is what would fail the test.
        pilot.Run("option " + option.name);
    }
    EXPECT_TRUE(DebugConsole::IsInitialized());
    // An option named without a value prints the one it has, here the 3 that the table set.
    EXPECT_EQ(pilot.Run("option BattleTestMap"), "3\n");
    // One string can hold several commands, one to a line. The wait lets the game run on after the
    // area is cleared, so that a fault that comes late still falls inside the test.
    pilot.Run("option ClearArea \n wait 2");

    pilot.Run("option Quit");
    EXPECT_TRUE(Runtime::IsQuitRequested());
}

// Two presses take the player from level 1 to 3 in memory while the stored save is deleted. Were
// that memory written back on the way out, the next launch would show 3 and not 1.
TEST_F(ConsoleOptionsScenario, DeletingTheSaveLeavesNothingForTheSaveOnQuittingToWriteBack) {
    Pilot pilot;
    pilot.Launch();
    // Levels gained just before, and not yet saved.
    pilot.Run("until scene SceneBattle \n option LevelUp \n option LevelUp \n option DeleteSave");
    // DeleteSave asks for the quit by itself; the restart below carries it through.
    EXPECT_TRUE(Runtime::IsQuitRequested());
    QuitAndRestart();
    pilot.Launch();
    pilot.Run("wait 3");
    EXPECT_EQ(GameState()["playerLevel"].AsNumber(), 1);
    EXPECT_EQ(GameState()["scene"].AsText(), "SceneBattle") << "a new player begins with the first battle";
}

TEST_F(ConsoleOptionsScenario, EachCategoryListsItsOptionsBySortValue) {
    // Keeps the order in which All() gives the options, so comparing whole lists checks the
    // sorting as well as the membership.
    const auto names = [](std::string_view category) {
        List<std::string> found;
        for (const DevTools::ConsoleOption& option : ConsoleOptions::All()) {
            if (option.category == category) found.push_back(option.name);
        }
        return found;
    };
    EXPECT_EQ(names("Game Services"),
              (List<std::string>{"InitGameServices", "LogGameServices", "ShowSelectSavedGameUI", "DeleteSavedGame",
                                 "FetchAllSavedGames", "UploadSaveGame", "DownloadSaveGame", "CustomSaveFile"}));
    EXPECT_EQ(names("Ads"), (List<std::string>{"ResetFreeRewards", "ShowVideoRewardedAd", "ShowBanner", "HideBanner",
                                               "ShowInterstitial", "ShowMediationDebugger"}));
    const List<std::string> levels = names("Test User Data");
    // Levels 2 to 50 make 50 - 2 + 1 = 49. The count is asserted first because front() and back()
    // need a list that is not empty.
    ASSERT_EQ(levels.Count(), 49);
    // Sorting by name as text would put level_10 first and level_9 last, so these two ends show
    // that the order is numeric.
    EXPECT_EQ(levels.front(), "level_2");
    EXPECT_EQ(levels.back(), "level_50");
}

TEST_F(ConsoleOptionsScenario, AValueOfTheWrongKindOrAnUnknownNameFails) {
    Pilot pilot;
    pilot.Launch();
    // In turn: a name that does not exist, a word for a switch, a word for a number, an enemy that
    // is not known, and a value given to a button.
    for (const char* line : {"option NoSuchOption", "option ShowFPS maybe", "option BattleTestMap three",
                             "option TestEnemyID NO_SUCH_ENEMY", "option LevelUp 3"}) {
        SCOPED_TRACE(line);
        EXPECT_THROW(pilot.Run(line), PilotError);
    }
}

TEST_F(ConsoleOptionsScenario, TheExportTakesOnlyAPlainFileNameInTheDataFolder) {
    Pilot pilot;
    pilot.Launch();
    pilot.Run("until scene SceneBattle");
    // Covers an empty name, a step up or down the folders with either kind of slash, and the two
    // names that stand for folders themselves.
    for (const char* name : {"", "../outside.json", "saves/inner.json", "..\\outside.json", ".", ".."}) {
        SCOPED_TRACE(name);
        ConsoleOptions::ExportFilePath() = name;
        // Emptied for each name, or the message logged for the one before would satisfy the check.
        m_LogLines.clear();
        EXPECT_FALSE(ConsoleOptions::ExportSave());
        // The message has to name the option as the console spells it, double t included, so that
        // the reader can find it.
        EXPECT_THAT(m_LogLines, Contains(HasSubstr("ExporttFilePath")));
    }
    EXPECT_FALSE(std::filesystem::exists(Files::DataFolder().parent_path() / "outside.json"));

    Save().Save(true);
    // A plain name must then succeed, which shows that the refusals above came from the names and
    // not from an export that fails whatever it is given.
    ConsoleOptions::ExportFilePath() = "backup.json";
    EXPECT_TRUE(ConsoleOptions::ExportSave());
    const std::optional<std::string> written = Files::Read(Files::DataFolder() / "backup.json");
    ASSERT_TRUE(written);
    EXPECT_TRUE(DataSaverContainer::ParseExport(*written));
}

TEST_F(ConsoleOptionsScenario, ImportingLevelTwentyGivesAPlayerOfThatLevelWithMapsWeaponsAndTalentsToMatch) {
    Pilot pilot;
    pilot.Launch();
    pilot.Run("until scene SceneBattle \n option level_20 \n until scene SceneHome \n wait 1");
    EXPECT_EQ(Save().ProgressGroup().PlayerLevel(), 20);
    EXPECT_GE(GameState()["mapsCompleted"].AsNumber(), 5);
    EXPECT_GE(Save().EquipmentsGroupV2().Inventory().Count(), 3);
    // No free points together with a talent level above 0 means that the points were spent, not
    // that none were given.
    EXPECT_EQ(Save().SkillsGroup().FreeTalentPoint(), 0);
    EXPECT_GT(Save().SkillsGroup().TalentLevel(), 0);
    EXPECT_TRUE(Save().EquipmentsGroupV2().GetEquipmentItemBySlot(1));
    EXPECT_FALSE(Save().SkillsGroup().GetEquippedActiveSkills().empty());

    // Resetting the talents hands their points back; clearing an area outside a battle does nothing.
    pilot.Run("option ResetTalents \n option ClearArea");
    EXPECT_GT(Save().SkillsGroup().FreeTalentPoint(), 0);

    // The one in the data folder comes first, and the game quits to load it afresh; one that is no save changes
    // nothing.
    Files::Write(Files::DataFolder() / "level_4.json", "not a save");
    // The level stays at 20 and does not become 4, so a broken file in the data folder is not
    // passed over in favour of another level_4.
    pilot.Run("option level_4");
    EXPECT_FALSE(Runtime::IsQuitRequested());
    EXPECT_EQ(Save().ProgressGroup().PlayerLevel(), 20);
    // The content is the running game's own data, since any valid save will do. This case comes
    // last because it requests a quit, and the check above relies on none having been requested.
    Files::Write(Files::DataFolder() / "level_3.json", DataSaverContainer::GetAllData());
    pilot.Run("option level_3");
    EXPECT_TRUE(Runtime::IsQuitRequested());
}

TEST_F(ConsoleOptionsScenario, TheLatestTestPlayerHasClaimedItsEarlyAchievementsAndPlayedTheSpecialModes) {
    Pilot pilot;
    pilot.Launch();
    pilot.Run("until scene SceneBattle \n option level_50 \n until scene SceneHome \n wait 1");
    EXPECT_EQ(Save().ProgressGroup().PlayerLevel(), 50);
    const Data::TasksGroup& tasks = Save().TasksGroup();
    EXPECT_FALSE(tasks.GetClaimableAchievement()) << "nothing earned is left unclaimed";
    // An open step beyond the first means that the steps before it in its chain are done, so this
    // counts chains that have moved on.
    const auto finished = std::ranges::count_if(tasks.GetOpennedAchievements(),
                                                [&](const auto& latest) { return latest->baseData.difficult > 1; });
    EXPECT_GE(finished, 3) << "chains are some steps along";

    // Both modes are read through their shared base, so one set of checks serves for each. The
    // pointers borrow from the save and own nothing.
    const List<const Data::SpecialModeGroup*> modes = {&Save().EndlessModeGroup(), &Save().BossRushModeGroup()};
    for (const Data::SpecialModeGroup* mode : modes) {
        EXPECT_TRUE(mode->Unlocked());
        EXPECT_GT(mode->GetHighestRecord().areaId, 1);
        EXPECT_GT(mode->GetHighestRecord().killCount, 0);
        EXPECT_GT(mode->GetLastestRecord().areaId, 0);
        // With the check before it, this keeps the latest run's area between 1 and the best run's
        // area.
        EXPECT_LE(mode->GetLastestRecord().areaId, mode->GetHighestRecord().areaId);
    }
}

TEST_F(ConsoleOptionsScenario, ATestPlayerImportedDuringTheSplashStillFindsTheGameStartedUp) {
    Pilot pilot;
    pilot.Launch();
    // There is no wait for a scene before the import, unlike in the other tests, so it lands while
    // the game is still starting.
    pilot.Run("option level_30 \n until scene SceneHome \n wait 3");
    EXPECT_TRUE(StartUp::IsDone());
    EXPECT_TRUE(Save().ProgressGroup().checkedIn) << "the server's day is known";
    pilot.Run(
        "until visible PanelCheckin/Window/Buttons/BtnClaim \n tap BtnClaim \n wait 1 \n tap PopupRewards/BtnClaim");
    // The panel is opened a second time after the claim, to show that the button on the home
    // screen still leads to it.
    pilot.Run("wait 1 \n tap DailyRewards \n until visible PanelCheckin/Window/Close");
}

}  // namespace
}  // namespace BW
