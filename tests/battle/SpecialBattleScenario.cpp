/*
 * Drives the endless and boss rush modes through the real screens: scripted taps lead from the
 * home scene into a battle, and autoplay and area-clearing commands carry the run on. SetUp leaves
 * a saved, advanced player, and Enter restarts the game on top of that save, so a second Enter
 * shows what the run before it left behind. The helpers that read the fight go through the live
 * Battle singleton and so belong after an Enter. Long stretches of play end with a check that the
 * game reports no faults.
 */
#include <filesystem>

#include "battle/flow/Battle.h"
#include "battle/flow/BattleScreens.h"
#include "battle/scenery/ThemeSetting.h"
#include "characters/hero/PlayerController.h"
#include "data/progress/TutorialsGroup.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scenes.h"
#include "framework/storage/PlayerPrefObject.h"
#include "pilot/Pilot.h"
#include "pilot/Reports.h"
#include "support/GameDataTest.h"

namespace BW {
namespace {

/// A player of level 20 with every lesson behind him goes from the campaign screen into a special mode, as the
/// pilot would, by touches.
class SpecialBattleScenario : public GameDataTest {
protected:
    // The mode's button, the button that shows when a run is stored, and the scene to wait for. If
    // the middle one is not visible, Enter taps the ordinary play button instead.
    struct Mode {
        const char* button;
        const char* start;
        const char* scene;
    };
    static constexpr Mode kEndless{"Modes/Endless", "ContinueEndless", "SceneBattleEndless"};
    static constexpr Mode kBossRush{"Modes/BossRush", "ContinueBossRush", "SceneBattleBossRush"};

    void SetUp() override {
        GameDataTest::SetUp();
        Restart();
        // The wipe falls between Restart and Launch, so the game comes up without progress or a
        // stored run from an earlier test.
        Preferences::DeleteAll();
        Launch();
        for (const Enumerator& lesson : Enumerators<TutorialId>())
            Game().TutorialsGroup().Finish(static_cast<TutorialId>(lesson.value));
        ReachLevel(20);
        // The claim is itself the loop condition: it repeats until a call reports nothing left, so
        // that no reward from the jump to level 20 is still pending.
        for (int gained = 0; Progress().ClaimNewLevelRewards(gained);) {
        }
        // Enter restarts the game, so the progress made here has to be saved to reach it.
        Game().Save(true);
    }

    /// Starts the game, and goes from home into the mode's battle. A stored run is resumed.
    void Enter(const Mode& mode) {
        Restart();
        SetTimeServiceUp(false);  // No new day's check-in comes over the page.
        m_Pilot.Launch();
        m_Pilot.Run("until scene SceneHome \n wait 2");
        // The levels that the last run brought are announced first.
        for (int level = 0; level < 20 && Pilot::IsVisible("PopupLevelUp/BtnContinue"); ++level)
            m_Pilot.Run("tap PopupLevelUp/BtnContinue \n wait 1.5");
        m_Pilot.Run(fmt::format("tap {} \n wait 2", mode.button));
        // A stored run is offered in place of a new one.
        m_Pilot.Run(fmt::format("tap {} \n wait 1", Pilot::IsVisible(mode.start) ? mode.start : "ScreenCampaign/Play"));
        // Whether either dialog comes up depends on the state of the run, so each is tapped just
        // if it is visible.
        if (Pilot::IsVisible("PopupTip/BtnConfirm")) m_Pilot.Run("tap PopupTip/BtnConfirm");
        if (Pilot::IsVisible("MessagePopup/BtnYes")) m_Pilot.Run("tap MessagePopup/BtnYes");
        // The option is set once the battle scene is there and before any autoplay, so that the
        // hero's death does not end the run early.
        m_Pilot.Run(fmt::format("until scene {} \n option PlayerNoDead on", mode.scene));
        ASSERT_TRUE(RunUntil([] { return Battle::Instance() && Battle::Instance()->IsRunning(); }, 30));
    }

    /// Clears each area by command, and takes the picks between them, until the run fights in that area.
    void ClearAreasUntil(int areaIndex) {
        // Between areas the battle is not running, and the autoplay then takes the picks on offer.
        // In a running area it gives the clear command time to work. The 200 rounds bound the wait
        // if the run gets stuck.
        for (int tries = 0; tries < 200; ++tries) {
            const bool running = Battle::Instance()->IsRunning();
            if (running && Stats().lastAreaIndex == areaIndex) return;
            if (running) Battle::Instance()->ClearAreaImmediately();
            m_Pilot.Run("autoplay 1");
        }
        FAIL() << "the run stays in area " << Stats().lastAreaIndex;
    }

    static BattleStatistics& Stats() { return *Battle::Instance()->BattleStats(); }
    static HeroRecord& HeroRecordNow() { return Battle::Player()->record; }

    static std::string Picture(const std::string& name) {
        return (std::filesystem::temp_directory_path() / ("brimwald-" + name + ".png")).string();
    }

    Pilot m_Pilot;
};

TEST_F(SpecialBattleScenario, AnEndlessRunKilledInALateAreaResumesAtItsCheckpoint) {
    Enter(kEndless);
    // Read at the start of the run, because the later checks compare both the painted and the
    // current theme with it.
    const MapTheme plot = ThemeSetting::CurTheme();
    m_Pilot.Run("autoplay 20 \n shot " + Picture("endless-fight"));
    ClearAreasUntil(4);
    // The whole run is laid in the theme of the plot last looked at.
    EXPECT_EQ(ThemeSetting::PaintedTheme(), plot);
    EXPECT_EQ(ThemeSetting::CurTheme(), plot);
    m_Pilot.Run("autoplay 10");
    const Json state = GameState();
    EXPECT_EQ(state["faults"].AsInteger(), 0);

    // The statistics and the hero's text are taken before the second Enter restarts the game, so
    // the resumed run is compared with what was stored before it.
    const Shared<BattleStatistics> stored = Game().lastEndlessBattleStats->Value();
    ASSERT_TRUE(stored);
    const std::string hero = Game().lastEndlessHeroProfile->ToString();

    Enter(kEndless);
    EXPECT_EQ(Stats().lastAreaIndex, 4);
    EXPECT_EQ(ThemeSetting::PaintedTheme(), plot);
    // The battle is already running when this is read, so the clock is compared within 0.1 and not
    // for equality.
    EXPECT_NEAR(Stats().elapsedTime, stored->elapsedTime, 0.1f);
    EXPECT_EQ(Stats().GetRealTotalEnemiesDied(), stored->GetRealTotalEnemiesDied());
    const auto loot = [](const BattleStatistics& stats) {
        return Codec<OrderedMap<int, float>>::Write(stats.GetCurrenciesCollected(), JsonMode::OmitDefaults).Dump();
    };
    EXPECT_EQ(loot(Stats()), loot(*stored));
    // Without loot in the checkpoint the comparison above would hold for two empty collections and
    // prove nothing.
    EXPECT_NE(loot(*stored), "{}");
    EXPECT_EQ(Codec<HeroRecord>::Write(HeroRecordNow(), JsonMode::OmitDefaults).Dump(), hero);
    m_Pilot.Run("autoplay 20");
    EXPECT_EQ(GameState()["faults"].AsInteger(), 0);
}

TEST_F(SpecialBattleScenario, TheBossRushOpensWithTheStarterPickAndItsFirstBoss) {
    Enter(kBossRush);
    EXPECT_EQ(Battle::Instance()->Mode(), BattleMode::BossRush);
    ASSERT_TRUE(RunUntil([] { return BattleScreens::Current().IsStarterPickDisplayed(); }, 5));
    m_Pilot.Run("wait 2 \n shot " + Picture("bossrush-starter"));
    // At most 50 steps of 0.2 each, and it stops as soon as the pick closes, so the passives are
    // counted before a long fight can add to them.
    for (int tries = 0; tries < 50 && BattleScreens::Current().IsStarterPickDisplayed(); ++tries)
        m_Pilot.Run("autoplay 0.2");
    EXPECT_EQ(HeroRecordNow().passives.Count(), 1) << "a starter power was taken";
    m_Pilot.Run("autoplay 30 \n shot " + Picture("bossrush-fight"));
    EXPECT_GE(Stats().GetRealTotalEnemiesSpawned(), 1);
    EXPECT_EQ(GameState()["faults"].AsInteger(), 0);
}

/// Whole runs of both plans.
using SpecialBattleSoak = SpecialBattleScenario;

TEST_F(SpecialBattleSoak, WithNoDeathTheAutoplayFinishesBothPlans) {
    for (const Mode& mode : {kEndless, kBossRush}) {
        Enter(mode);
        // Taken before the run is played. The area reported at victory equals this count, one
        // above the last zero-based index: a plan of 30 areas ends with 30, not 29.
        const int areas = Stats().areaStats.Count();
        m_Pilot.Run(fmt::format("autoplay \n wait 15 \n shot {}", Picture(std::string(mode.scene) + "-results")));
        const Json state = GameState();
        EXPECT_EQ(state["battleState"].AsText(), "Victory") << mode.scene;
        EXPECT_EQ(state["area"].AsInteger(), areas) << mode.scene;
        EXPECT_EQ(state["faults"].AsInteger(), 0) << mode.scene;
    }
}

}  // namespace
}  // namespace BW
