#include "data/campaign/MapsGroup.h"
#include "data/progress/CustomizationGroup.h"
#include "data/progress/TutorialsGroup.h"
#include "data/skills/SkillsGroup.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/math/Random.h"
#include "engine/scene/Scenes.h"
#include "pilot/Pilot.h"
#include "screens/home/customize/PanelCustomizeCharacter.h"
#include "screens/tutorials/PanelTutorial.h"
#include "screens/tutorials/TutorialsManager.h"
#include "support/BattleTest.h"
#include "support/ScreenTest.h"

namespace BW {
namespace {

/// The battle's screens, as far as a lesson needs them: the customisation popup on a canvas of its own, and a
/// power-up pick that is taken at once.
class LessonScreens final : public StandInScreens {
public:
    // Names the two references that the scene text below fills in. The names there and here must
    // match.
    static void Describe(Fields<LessonScreens>& fields) {
        fields.Add("m_Root", &LessonScreens::m_Root);
        fields.Add("m_Customize", &LessonScreens::m_Customize);
    }

    // Only notes the state, so a test can see whether the lesson has the skills locked.
    void LockSkills(bool locked) override { skillsLocked = locked; }

    // The popup is pushed onto the root before Init runs on it, and is returned to the caller as
    // its base panel type.
    Ref<PanelController> ShowPanelCustomCharacter(bool free) override {
        const Ref<PanelCustomizeCharacter> popup = m_Root->PushPanelToTop(m_Customize);
        popup->Init(free);
        return popup;
    }

    bool skillsLocked = false;

private:
    Ref<PanelController> m_Root;
    Ref<PanelCustomizeCharacter> m_Customize;
};

REGISTER_COMPONENT(LessonScreens);

constexpr const char* kScene = R"({
    "extends": "Scenes/SceneBattle",
    "children": {
        "Entry": null, "Initializer": null,
        "StandIn": {"LessonScreens": {"m_Root": "LessonCanvas/Root", "m_Customize": "@UI/Customize/PanelCustomizeCharacter"}},
        "LessonCanvas": {
            "extends": "UI/Styles/Canvases#Screen",
            "children": {"Root": {"RectTransform": {"anchor": "stretch"}, "PanelController": {"nested": false}}}
        }
    }
})";

class FirstBattleScenario : public BattleTest {
protected:
    /// A new player's first battle, which start-up would load.
    void LaunchFirstBattle() {
        // The scene text is stored under its path first, because LoadNow then looks for it by the
        // name alone.
        Assets::Put("Scenes/SceneFirstBattleUnderTest", kScene);
        Scenes::LoadNow("SceneFirstBattleUnderTest");
        Time::SetScale(1);
        // A fixed seed makes the random choices of the battle repeat from run to run.
        Random::Seed(1);
        RunFrames();
        Fight().Init();
    }

    // The cast is to a reference, so it throws if the current screens are of another type; it
    // works only after LaunchFirstBattle.
    static LessonScreens& Lesson() { return dynamic_cast<LessonScreens&>(Screens()); }

    /// Walks to the nearest robot until the condition holds, and stops.
    static bool WalkToARobotUntil(const Function<bool()>& condition) {
        const bool reached = RunUntil(
            [&] {
                const Ref<EnemyController> enemy = NearestEnemy();
                // The direction is worked out again at each check, as robots die and the hero
                // moves. With no robot alive it is zero, and the hero stands still.
                Screens().walk = enemy ? enemy->Owner().Position() - HeroPosition() : Vec3();
                return condition();
            },
            30);
        // Cleared after success and after the 30 s limit alike, or the hero would keep walking
        // during the checks that follow.
        Screens().walk = {};
        return reached;
    }

    static bool Says(std::string_view words) { return Dialog().find(words) != std::string::npos; }

    static TutorialsManager& Lessons() { return *TutorialsManager::Instance(); }

    static std::string Dialog() {
        const Ref<PanelTutorial> panel = Lessons().GetPanelTutorial();
        const Ref<PanelDialog> dialog = panel->GetCachedPanel(panel->Dialog());
        // A hidden dialog gives empty text, so comparing with "" is how the tests ask whether a
        // dialog is gone.
        if (!dialog->Displayed()) return {};
        return dialog->Owner().FindDescendant("Text")->GetComponent<Label>()->Text();
    }

    static Ref<EnemyController> NearestEnemy() {
        Ref<EnemyController> nearest;
        for (const Ref<EnemyController>& enemy : Scenes::FindAll<EnemyController>()) {
            if (enemy->IsDead()) continue;
            // Keeps the closest robot found so far, skipping dead ones. At equal distance the
            // earlier one stays, and with none alive the result is null.
            if (!nearest || glm::distance(enemy->Owner().Position(), HeroPosition()) <
                                glm::distance(nearest->Owner().Position(), HeroPosition()))
                nearest = enemy;
        }
        return nearest;
    }

    void TapAnywhere() { m_Pilot.Tap(Vec2(270, 900)); }

    Pilot m_Pilot;
};

TEST_F(FirstBattleScenario, ANewPlayerIsTaughtToMoveToStopAndFireAndToPick) {
    LaunchFirstBattle();

    // The hero waits, hidden, while the player is welcomed and dresses it.
    ASSERT_TRUE(RunUntil([] { return Dialog().find("Brimwald") != std::string::npos; }, 10));
    EXPECT_FALSE(Hero().Owner().IsActive());
    EXPECT_FALSE(Game().IsAutoSaveEnabled());
    RunSeconds(0.6f);
    CheckScreen(m_Pilot, "FirstBattle_1_Welcome");
    TapAnywhere();

    ASSERT_TRUE(RunUntil([] { return Pilot::IsVisible("TxtFieldName"); }, 2));
    EXPECT_FALSE(Pilot::IsVisible("Window/Close"));
    // Going back must not close the popup, which shows no close button in this lesson. The script
    // that follows needs its name field and would fail without it.
    m_Pilot.Back();
    RunSeconds(0.5f);
    m_Pilot.Run("tap TxtFieldName \n type Ada \n tap HeadRow/BtnNext");
    CheckScreen(m_Pilot, "FirstBattle_2_Customize");
    m_Pilot.Run("tap BtnOk");
    EXPECT_EQ(Game().CustomizationGroup().PlayerName(), "Ada");

    // The hero lands without a starter pick, among robots that neither move nor strike.
    ASSERT_TRUE(RunUntil([] { return Pilot::IsVisible("Hand"); }, 10));
    EXPECT_TRUE(Hero().Owner().IsActive());
    // The battle stores the running lesson as a plain number, hence the cast; 0 stands for none,
    // as the end of this test shows.
    EXPECT_EQ(Fight().inTutorialId, static_cast<int>(TutorialId::Battle_Control));
    EXPECT_TRUE(Fight().enemyNoMove && Fight().enemyNoAttack);
    EXPECT_TRUE(Screens().powerUpPicks.empty());
    CheckScreen(m_Pilot, "FirstBattle_3_Move");

    // Walking turns firing off, until the hero stands near a robot.
    ASSERT_TRUE(WalkToARobotUntil([] { return Says("near an enemy"); }));
    EXPECT_FALSE(Pilot::IsVisible("Hand"));
    EXPECT_FALSE(Hero().enableAutoAttack);
    RunSeconds(0.6f);
    CheckScreen(m_Pilot, "FirstBattle_4_Stop");
    // The tap dismisses the message, and firing is turned on again only after that.
    TapAnywhere();
    RunSeconds(1);
    EXPECT_TRUE(Hero().enableAutoAttack);

    // The first kill brings the loot in, and one pick.
    ASSERT_TRUE(RunUntil([] { return !Screens().powerUpPicks.empty(); }, 30));
    EXPECT_GE(Stats().GetRealTotalEnemiesDied(), 1);
    // Exactly one entry with the value 1: a second pick, or a starter pick given on landing, would
    // make the list longer.
    EXPECT_EQ(Screens().powerUpPicks, List<int>{1});
    RunSeconds(0.6f);
    CheckScreen(m_Pilot, "FirstBattle_5_Pick");
    // Together with the 0.6 s above this makes 3 s, after which the last message must have left by
    // itself.
    RunSeconds(2.4f);
    EXPECT_EQ(Dialog(), "");

    // The rest is fought; the first area stays calm, and the lesson ends with the battle.
    EXPECT_TRUE(Fight().enemyNoMove);
    ProtectHero();
    Screens().plays = true;
    ASSERT_TRUE(RunUntil([] { return Fight().CurState() == BattleState::Victory; }, 600));
    // The lesson ends shortly after the victory and not in the same step, so it gets a wait of its
    // own.
    ASSERT_TRUE(RunUntil([] { return !Lessons().Running(); }, 5));
    EXPECT_EQ(Fight().inTutorialId, 0);
    EXPECT_TRUE(Game().TutorialsGroup().GetTutorial(TutorialId::Battle_Control)->Finished());
    EXPECT_TRUE(Game().IsAutoSaveEnabled());
}

TEST_F(FirstBattleScenario, TheSecondBattleGivesTheFirstSkillAndTeachesItsDoubleTap) {
    // The first lesson is marked as finished so that it does not run, and the maps are unlocked
    // before the second one is chosen. This has to happen before the launch, which starts the
    // battle on the current map.
    Game().TutorialsGroup().Finish(TutorialId::Battle_Control);
    Game().MapsGroup().UnlockAll();
    Game().MapsGroup().SetCurrentMap(2, false);
    LaunchFirstBattle();

    // Nothing comes while the skill charges, and it cannot be fired before the lesson says so.
    ASSERT_TRUE(RunUntil([] { return Says("new skill"); }, 10));
    EXPECT_TRUE(Game().SkillsGroup().IsEquipped(1));
    EXPECT_FALSE(Hero().SkillsCtrls().empty());
    EXPECT_TRUE(Fight().IsMapProcessPaused());
    EXPECT_TRUE(Lesson().skillsLocked);
    RunSeconds(0.6f);
    TapAnywhere();
    ASSERT_TRUE(RunUntil([] { return Says("charge your skill"); }, 2));
    ASSERT_TRUE(RunUntil(
        [] {
            // Sine and cosine of the elapsed time give a direction of length 1 that turns once in
            // about 6.3 s. The hero walks in circles, so it keeps moving while the skill charges.
            Screens().walk = Vec3(std::sin(Time::Elapsed()), 0, std::cos(Time::Elapsed()));
            return Says("Fully charged");
        },
        60));
    Screens().walk = {};
    EXPECT_TRUE(Fight().IsMapProcessPaused());
    RunSeconds(0.6f);
    TapAnywhere();

    // The robots come, calm, and the skill is freed once the hero stands near one.
    ASSERT_TRUE(RunUntil([] { return !Fight().IsMapProcessPaused(); }, 2));
    // Firing stays off while the robots approach, so the skill is what has to be used on them.
    EXPECT_FALSE(Hero().enableAutoAttack);
    ASSERT_TRUE(WalkToARobotUntil([] { return Says("use your skill"); }));
    EXPECT_FALSE(Lesson().skillsLocked);
    // Fires the skill in the first place directly; the result must be true, which it could not be
    // while the skill was still locked.
    ASSERT_TRUE(Hero().TriggerSkill(0));
    ASSERT_TRUE(RunUntil([] { return !Screens().powerUpPicks.empty(); }, 5));
    EXPECT_EQ(Dialog(), "");
    EXPECT_TRUE(Hero().enableAutoAttack);

    // It ends as the third area opens, whatever the battle does then.
    ProtectHero();
    Screens().plays = true;
    ASSERT_TRUE(RunUntil([] { return !Lessons().Running(); }, 600));
    EXPECT_TRUE(Game().TutorialsGroup().GetTutorial(TutorialId::Battle_UseSkill)->Finished());
    // The lesson ends in area 3, whether or not the battle is already decided by then.
    EXPECT_EQ(Stats().CurAreaStats()->areaId, 3);
    EXPECT_EQ(Fight().inTutorialId, 0);
    EXPECT_TRUE(Game().IsAutoSaveEnabled());
}

TEST_F(FirstBattleScenario, ABattleThatEndsBeforeTheSkillLessonStillWritesItsResults) {
    Game().TutorialsGroup().Finish(TutorialId::Battle_Control);
    Game().MapsGroup().UnlockAll();
    Game().MapsGroup().SetCurrentMap(2, false);
    LaunchFirstBattle();
    ASSERT_TRUE(RunUntil([] { return Says("new skill"); }, 10));
    ASSERT_FALSE(Game().IsAutoSaveEnabled());
    const int gold = Currencies().TotalGold();
    // An amount added while automatic saving is off, so only the writing of the results can carry
    // it over the relaunch.
    Currencies().Add(IDs::CURRENCY_G_COIN, 321);

    // The lesson waits for the third area, which this run never reaches.
    Fight().SaveResults(false);
    EXPECT_TRUE(Game().IsAutoSaveEnabled());
    EXPECT_TRUE(Lessons().Running()) << "the lesson itself goes on as written";
    KillAndRelaunch();
    // At least, not exactly, because the battle may have added gold of its own.
    EXPECT_GE(Currencies().TotalGold(), gold + 321) << "what the run gained is written at its end";
}

TEST_F(FirstBattleScenario, AFinishedLessonLeavesTheFirstBattleAsAnyOther) {
    Game().TutorialsGroup().Finish(TutorialId::Battle_Control);
    LaunchFirstBattle();
    // Without the lesson the battle reaches its running state unaided, with no welcome and no
    // customisation popup to answer.
    ASSERT_TRUE(RunUntilState(BattleState::Run));
    RunSeconds(3);
    EXPECT_FALSE(Lessons().Running());
    EXPECT_FALSE(Pilot::IsVisible("TxtFieldName"));
    // The starter pick, which the lesson holds back on landing, is given here as usual.
    EXPECT_EQ(Screens().powerUpPicks, List<int>{1});
}

}  // namespace
}  // namespace BW
