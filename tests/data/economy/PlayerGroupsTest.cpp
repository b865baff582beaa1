/*
 * Covers the smaller player groups: ad and rating intervals, tutorials, skins, hero totals, remote
 * settings and device switches. Most tests bring the save or a data table into a chosen state,
 * relaunch, and ask the group what it made of it on loading. The remote settings test needs
 * several starts in a row, because values saved in one session take effect as defaults in the
 * next. Groups are fetched again after a relaunch.
 */
#include "data/campaign/MapsGroup.h"
#include "data/config/ConfigGroup.h"
#include "data/config/LocalSaver.h"
#include "data/config/RemoteConfig.h"
#include "data/equipment/EquipmentsGroupV2.h"
#include "data/events/ProgressEvents.h"
#include "data/progress/CharacterDefinition.h"
#include "data/progress/CharactersGroup.h"
#include "data/progress/CustomizationGroup.h"
#include "data/progress/TutorialsGroup.h"
#include "data/settings/GameSettings.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "services/local/LocalRemote.h"
#include "support/GameDataTest.h"

namespace BW {
namespace {

using PlayerGroupsTest = GameDataTest;

TEST_F(PlayerGroupsTest, InterstitialsAndTheRatingPromptKeepTheirDistance) {
    ConfigGroup& config = Game().ConfigGroup();
    EXPECT_TRUE(config.CanShowInterstitial());
    config.SetLastTimeShowInterstitial();
    // The interval has to be exceeded and not just reached: 300 seconds after an ad is still too
    // early, 301 is enough.
    Clock::Advance(300);
    EXPECT_FALSE(config.CanShowInterstitial());
    Clock::Advance(1);
    EXPECT_TRUE(config.CanShowInterstitial());

    // A win on map 1 does not bring up the prompt. On map 2 it depends on the last time: 30
    // minutes ago is too recent, and the extra hour makes it 90, which is long enough. Once rated,
    // neither matters.
    Game().MapsGroup().justWonMap = 1;
    EXPECT_FALSE(config.CanShowPopupRate());
    Game().MapsGroup().justWonMap = 2;
    config.LastTimeRate().SetValue(Clock::UtcNow().AddMinutes(-30));
    EXPECT_FALSE(config.CanShowPopupRate());
    config.LastTimeRate().AddHours(-1);
    EXPECT_TRUE(config.CanShowPopupRate());
    config.Rated().SetValue(true);
    EXPECT_FALSE(config.CanShowPopupRate());

    RelaunchWithValues({{"2.13", "True"}});
    EXPECT_TRUE(GameSettings::Cheat().autoSkill);
}

TEST_F(PlayerGroupsTest, ATutorialIsFinishedOnceThePlayerHasDoneWhatItTeaches) {
    // Each row stores the trace of one deed and names the tutorial it makes needless.
    // Battle_Control appears twice because either trace is enough by itself. Keys that start with
    // 1.0 hold the map in third place and the area in fifth; a final 2 marks the area as finished.
    const std::pair<TutorialId, OrderedMap<std::string, std::string>> deeds[] = {
        {TutorialId::Battle_Control, {{"4.3", "1"}}},
        {TutorialId::Battle_Control, {{"1.0.1.2.1.2", "True"}}},
        {TutorialId::Home_UpgradeWeapon, {{"12.1.0", R"([{"b":1,"id":1,"r":1,"l":2,"q":1}])"}}},
        {TutorialId::Home_ClaimTowerReward,
         {{"1.0.1.2.1.1", "True"}, {"1.0.1.2.2.1", "True"}, {"1.0.1.2.3.1", "True"}}},
        {TutorialId::Home_UpgradeTalent, {{"7.3.1.1", "[1]"}}},
        {TutorialId::Home_UpgradeSkill, {{"7.1.1.1", "2"}}},
        {TutorialId::Battle_UseSkill, {{"1.0.2.2.3.2", "True"}}},
    };
    for (const auto& [learnt, values] : deeds) {
        RelaunchWithValues(values);
        // Goes through every tutorial and not just the expected one, so a deed that also finishes
        // a neighbour is caught.
        for (const Enumerator& tutorial : Enumerators<TutorialId>()) {
            const auto id = static_cast<TutorialId>(tutorial.value);
            EXPECT_EQ(Game().TutorialsGroup().IsFinished(id), id == learnt) << tutorial.name;
        }
        EXPECT_EQ(Game().TutorialsGroup().GetFinishedTutorials().Count(), 1);
    }

    const auto finishes = Heard<FinishedTutorialEvent>();
    // The two calls raise one event between them, and the save then holds the entry checked below.
    Game().TutorialsGroup().Finish(TutorialId::Battle_UseSkill);
    Game().TutorialsGroup().Finish(TutorialId{});
    Game().Save(true);
    EXPECT_EQ(finishes->Count(), 1);
    EXPECT_EQ(Stored("11.0.7.0"), "True");
}

TEST_F(PlayerGroupsTest, SkinsUnlockByLevelAndAPlayerPastTheStartAlwaysHasOne) {
    RelaunchWithData("Data/Skins", R"([{"id":1,"levelUnlock":1},{"id":2,"levelUnlock":4}])");
    CustomizationGroup& looks = Game().CustomizationGroup();
    int level = 0;
    EXPECT_EQ(looks.HeadId(), 0);
    EXPECT_TRUE(looks.UnlockSkin(1));
    // All four answers must be false, which also means that no operand is skipped by the short
    // circuit. That matters for CanUnlock, which writes the required level 4 into the variable
    // checked next. Skin 1 is already owned, skin 3 has no row, and skin 2 needs a higher level.
    EXPECT_FALSE(looks.UnlockSkin(1) || looks.UnlockSkin(3) || looks.CanUnlock(2, level) || looks.HasNewSkin());
    EXPECT_EQ(level, 4);
    ReachLevel(4);
    EXPECT_TRUE(looks.HasNewSkin());

    // A player at level 5 whose stored 3 matches neither skin row: loading falls back to skin 1
    // and unlocks it.
    RelaunchWithValues({{"4.4", "5"}, {"16.1", "3"}});
    EXPECT_EQ(Game().CustomizationGroup().HeadId(), 1);
    EXPECT_TRUE(Game().CustomizationGroup().IsUnlockSkin(1));
}

TEST_F(PlayerGroupsTest, TheHerosTotalsComeFromItsRowAndItsWeapon) {
    RelaunchWithData("Data/Characters", R"([{"id":1,"hp":200,"Attributes":[{"id":2,"value":50}]},{"id":2}])");
    const CharactersGroup& characters = Game().CharactersGroup();
    EXPECT_FALSE(characters.GetCharacter(2)->Unlocked());
    // A row without health or attributes gives no stats at all, rather than stats of zero.
    EXPECT_TRUE(characters.GetCharacter(2)->BaseData().GetMods(1).empty());

    float atk = 0;
    float hp = 0;
    characters.GetTotalAtkAndHPInfo(atk, hp);
    // The attribute counts as a percentage: 200 x 1.5 = 300, where plain addition would give 250.
    EXPECT_EQ(hp, 300);
    EXPECT_EQ(atk, Game().EquipmentsGroupV2().GetModsOfWeapon()[0].Value());
}

TEST_F(PlayerGroupsTest, FetchedSettingsBecomeTheDefaultsOfTheNextStart) {
    using Config = RemoteConfig::Config;
    // Each setting of the enum needs a default; adding one without the other fails here.
    EXPECT_EQ(RemoteConfig::defaultRemoteConfig().Count(), Enumerators<Config>().Count());
    EXPECT_TRUE(RemoteConfig::EnableInterstitialDefeat() && !RemoteConfig::EnableBannerHome());
    EXPECT_EQ(RemoteConfig::GetInt(Config::AD_LIMIT_REROLL), 3);
    EXPECT_FALSE(RemoteConfig::IsTester());

    const auto server = Files::DataFolder() / LocalRemote::kFileName;
    // The list of devices is JSON inside a JSON string, so its quotes are escaped once more. The
    // relaunch makes the game fetch the file.
    Files::Write(server, R"({"AD_LIMIT_REROLL":5.9,"IN_APP_UPDATE":true,
                             "TEST_DEVICE_IDS":"[\"0123456789ABCDEF0123456789ABCDEF\"]"})");
    Relaunch();
    EXPECT_TRUE(RemoteConfig::InAppUpdate() && RemoteConfig::IsTester());
    // Without this call the fetched values would end with the session. It has to come before the
    // server file is emptied and the game starts again.
    RemoteConfig::SaveLastRemoteConfig();

    Files::Write(server, "{}");
    Relaunch();
    // With nothing from the server, the saved values stand in. The limit was kept as a whole
    // number, 5 out of 5.9, and the device list survives, but the update switch falls back to its
    // default.
    EXPECT_EQ(RemoteConfig::GetNumber(Config::AD_LIMIT_REROLL), 5);
    EXPECT_TRUE(RemoteConfig::IsTester());
    EXPECT_FALSE(RemoteConfig::InAppUpdate());
}

TEST_F(PlayerGroupsTest, DeviceSwitchesLiveUnderTheirOwnKeys) {
    EXPECT_TRUE(LocalSaver::FakeLeaderboard().Value() && LocalSaver::ShowTipAboutResumeEndless());
    EXPECT_FALSE(LocalSaver::AutoBackUp());
    // The switches are stored as integers, and 2 does not count as on. The key strings tie
    // existing installations to their settings: renaming one would lose the stored value, and the
    // last key already differs from the name of its setter.
    Preferences::SetInt("ShowTipAboutResumeEndless", 2);
    EXPECT_FALSE(LocalSaver::ShowTipAboutResumeEndless());
    LocalSaver::SetTestEndlessMap(true);
    EXPECT_EQ(Preferences::GetInt("TestEndlessModeMap"), 1);
}

}  // namespace
}  // namespace BW
