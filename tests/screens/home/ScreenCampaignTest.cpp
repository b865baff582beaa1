/*
 * Checks the campaign page within the home scene: what Play costs, when it turns the battle
 * graphics down, when the special modes open and how a saved run is taken up. A case starts with
 * GoHome, whose callback sets up the level, currencies, tutorials or saved runs it needs, and then
 * taps the page. The outcome is read from the active scene, the current mode, the visible buttons
 * and the stored values. Since scenes load and the camera moves over time, some steps have to wait
 * before the next tap or check.
 */
#include "data/config/ConfigGroup.h"
#include "data/ids/Constants.h"
#include "data/modes/BossRushModeGroup.h"
#include "data/modes/EndlessModeGroup.h"
#include "data/progress/TutorialsGroup.h"
#include "data/runs/BattleStatistics.h"
#include "data/settings/GameSettings.h"
#include "engine/scene/Scenes.h"
#include "framework/meters/Benchmark.h"
#include "framework/storage/PlayerPrefObject.h"
#include "localization/LocalizationCommon.h"
#include "screens/home/HomeTest.h"
#include "screens/home/campaign/ScreenCampaign.h"

namespace BW {
namespace {

class ScreenCampaignScenario : public HomeTest {
protected:
    static UI::ScreenCampaign& Campaign() { return *Home().GetScreenCampaign(); }
};

TEST_F(ScreenCampaignScenario, PlayChargesStaminaFromLevelTwoAndRefusesWhatCannotBePaid) {
    // Here left is the stamina expected after the tap, and leaves tells whether the battle scene
    // is to load.
    struct Case {
        int level;
        int stamina;
        bool vip2;
        int left;
        bool leaves;
    };
    // From level 2 on a battle costs 5 stamina: 25 leaves 20, exactly 5 is enough and leaves 0,
    // and 4 is refused and stays 4.
    const Case cases[] = {
        {1, 0, false, 0, true},  // The first battles are free.
        {2, 25, false, 20, true}, {2, 5, false, 0, true},
        {2, 4, false, 4, false},  {5, 0, true, 0, true},  // The second VIP tier plays for nothing.
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", stamina " << c.stamina);
        GoHome([&] {
            ReachLevelQuietly(c.level);
            Currencies().SetStamina(c.stamina);
            Progress().SetVip2(c.vip2);
        });
        m_Pilot.Tap("ScreenCampaign/Play");
        // Stamina is checked straight after the tap, before the scene changes, because it is
        // charged at the press and not on arrival in the battle.
        EXPECT_EQ(Currencies().TotalStamina(), c.left);
        if (c.leaves) {
            EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() == "SceneBattle"; }, 5));
        } else {
            EXPECT_TRUE(Shows(LocalizationCommon::Get(LocalizationCommon::NOT_ENOUGH_ENG)));
            // Waiting before the scene is looked at also catches a departure that begins late.
            RunSeconds(3);
            EXPECT_EQ(Scenes::ActiveName(), "SceneHome");
            EXPECT_TRUE(m_Pilot.TouchPoint("ScreenCampaign/Play")) << "the page still takes touches";
        }
    }
}

TEST_F(ScreenCampaignScenario, OnlyAMeasuredSlowFrameRateTurnsTheBattleGraphicsDown) {
    // 0 is a meter that has not yet measured a whole second.
    for (const auto& [fps, kept] : {std::pair{0, true}, {60, true}, {20, false}}) {
        SCOPED_TRACE(testing::Message() << fps << " frames a second");
        GoHome([] { ReachLevelQuietly(2); });
        GameSettings::GPU& graphic = GameSettings::Graphic();
        // Both settings are switched on anew for each rate, so that a value left off by an earlier
        // case cannot pass for the result of this one.
        graphic.postProcessing.SetValue(true);
        graphic.battleShadow.SetValue(true);
        // Set right before the tap, since frames run in between might let the meter put its own
        // reading in place. The cases show only that the limit lies somewhere between 20 and 60.
        Benchmark::Instance()->fps = fps;
        m_Pilot.Tap("ScreenCampaign/Play");
        EXPECT_EQ(graphic.postProcessing.Value(), kept);
        EXPECT_EQ(graphic.battleShadow.Value(), kept);
    }
}

TEST_F(ScreenCampaignScenario, TheSpecialModesOpenOnlyOnceEarned) {
    GoHome([] { ReachLevelQuietly(2); });
    m_Pilot.Tap("Modes/Endless");
    // The requirement is filled into the message, 2 here and 8 and 20 for the boss rush below, so
    // the check also fails when a requirement changes.
    EXPECT_TRUE(Shows(LocalizationCommon::Get(LocalizationCommon::ENDLESS_MODE_REQ, 2)));
    m_Pilot.Tap("Modes/BossRush");
    EXPECT_TRUE(Shows(LocalizationCommon::Get(LocalizationCommon::BOSS_RUSH_MODE_REQ, 8, 20)));
    EXPECT_EQ(UI::ScreenCampaign::CurrentMode(), BattleMode::Campaign);
    EXPECT_TRUE(Pilot::IsVisible("Mission"));

    // Level 20 with this tutorial finished opens both modes; for endless alone, level 5 with the
    // same tutorial is enough in the saved-run test below.
    GoHome([] {
        ReachLevelQuietly(20);
        Game().TutorialsGroup().Finish(TutorialId::Home_UpgradeSkill);
    });
    m_Pilot.Tap("Modes/Endless");
    EXPECT_EQ(UI::ScreenCampaign::CurrentMode(), BattleMode::Endless);
    EXPECT_TRUE(Pilot::IsVisible("EndlessInfo"));
    EXPECT_FALSE(Pilot::IsVisible("Mission"));

    EXPECT_FALSE(Pilot::IsVisible("Modes/BossRush")) << "a special mode leads back to the campaign only";

    RunSeconds(2);  // The camera settles on the special plot; until then a mode change is ignored.
    m_Pilot.Tap("Modes/Campaign");
    EXPECT_EQ(UI::ScreenCampaign::CurrentMode(), BattleMode::Campaign);
    EXPECT_TRUE(Pilot::IsVisible("Mission"));

    // The way to the boss rush leads through the campaign, as its button is hidden in endless
    // mode. Each change of mode needs the camera to settle again first.
    RunSeconds(2);
    m_Pilot.Tap("Modes/BossRush");
    EXPECT_EQ(UI::ScreenCampaign::CurrentMode(), BattleMode::BossRush);
    EXPECT_TRUE(Game().BossRushModeGroup().Unlocked());
    EXPECT_TRUE(Pilot::IsVisible("BossRushInfo"));
}

TEST_F(ScreenCampaignScenario, ASavedRunIsResumedOrReplacedAsThePlayerChooses) {
    // Here press is the popup button to tap, and kept tells whether the saved run is still stored
    // once the battle scene is active.
    struct Case {
        bool resumable;
        const char* press;
        bool kept;
    };
    // Only the first element names Case. It fixes the element type of the list, and the bare
    // braces after it are read as that type.
    for (const Case& c : {Case{true, "BtnYes", true}, {true, "BtnAdditional", false}, {false, "BtnYes", false}}) {
        SCOPED_TRACE(testing::Message() << "resumable " << c.resumable << ", " << c.press);
        GoHome([&] {
            ReachLevelQuietly(5);
            Game().TutorialsGroup().Finish(TutorialId::Home_UpgradeSkill);
            // Whatever the setter's name suggests, true is the case in which the popup offers a
            // choice between resuming and starting afresh.
            Game().ConfigGroup().SetResetBattleAfterUpdate(c.resumable);
            auto run = MakeShared<BattleStatistics>();
            run->lastAreaIndex = 3;
            Game().lastEndlessBattleStats->SetValue(run);
        });
        m_Pilot.Tap("Modes/Endless");
        EXPECT_FALSE(Pilot::IsVisible("ScreenCampaign/Play"));
        m_Pilot.Tap("ContinueEndless");
        RunSeconds(1);
        // BtnAdditional, which drops the run, is there only when the run can be resumed. Otherwise
        // BtnYes is the button pressed, and it starts a new run.
        EXPECT_EQ(Pilot::IsVisible("MessagePopup/BtnAdditional"), c.resumable);
        m_Pilot.Tap(std::string("MessagePopup/") + c.press);
        EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() == "SceneBattleEndless"; }, 5));
        // A null value means that the saved run has been discarded.
        EXPECT_EQ(Game().lastEndlessBattleStats->Value() != nullptr, c.kept);
    }
}

TEST_F(ScreenCampaignScenario, ASpecialModeFoundAgainAtHomeOffersOnlyItsOwnWayIn) {
    struct Case {
        const char* mode;
        bool endlessSaved;
        bool bossRushSaved;
        const char* shown;
    };
    // The second row saves a run for both modes and the third only for the other one: a run must
    // bring up the button of its own mode and no other.
    const Case cases[] = {
        {"Modes/Endless", false, false, "ScreenCampaign/Play"},
        {"Modes/Endless", true, true, "ContinueEndless"},
        {"Modes/BossRush", true, false, "ScreenCampaign/Play"},
        {"Modes/BossRush", false, true, "ContinueBossRush"},
    };
    // Each call makes a new run, so that two modes saved in one case do not share an object.
    const auto savedRun = [] {
        auto run = MakeShared<BattleStatistics>();
        run->lastAreaIndex = 2;
        return run;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << ", saved " << c.endlessSaved << c.bossRushSaved);
        GoHome([&] {
            ReachLevelQuietly(20);
            Game().TutorialsGroup().Finish(TutorialId::Home_UpgradeSkill);
            if (c.endlessSaved) Game().lastEndlessBattleStats->SetValue(savedRun());
            if (c.bossRushSaved) Game().lastBossRushBattleStats->SetValue(savedRun());
        });
        m_Pilot.Tap(c.mode);

        // Back from a battle, the page opens on the mode it was left in.
        Scenes::LoadNow("SceneHome");
        // The buttons are looked at only once home is ready; before that, a hidden button would
        // prove nothing.
        ASSERT_TRUE(RunUntil([] { return Home().Ready(); }, 30));
        for (const char* button : {"ScreenCampaign/Play", "ContinueEndless", "ContinueBossRush"}) {
            // The string_view makes this a comparison of characters. Two plain pointers would be
            // compared by address.
            EXPECT_EQ(Pilot::IsVisible(button), std::string_view(button) == c.shown) << button;
        }
    }
}

}  // namespace
}  // namespace BW
