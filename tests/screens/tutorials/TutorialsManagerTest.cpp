/*
 * Checks how the manager starts, orders and ends lessons, and how saving is held back while one
 * runs. Two scripted lessons sit under a real manager; each shows a dialog, waits for a tap, then
 * waits for the test to release it. Tests set a lesson's flags before the routine reaches the
 * point that reads them, call Init, and step time forward. What reached storage is compared with
 * what the game holds in memory.
 */
#include "data/progress/CustomizationGroup.h"
#include "data/progress/TutorialsGroup.h"
#include "screens/tutorials/ChainTutorial.h"
#include "screens/tutorials/PanelTutorial.h"
#include "screens/tutorials/TutorialsManager.h"
#include "support/ScreenTest.h"

namespace BW {
namespace {

/// A lesson that says one thing, waits to be let go, and then ends as it is told.
class ScriptedChain final : public ChainTutorial {
public:
    static void Describe(Fields<ScriptedChain>& fields) { fields.Base<ChainTutorial>(); }

    // Both scripted lessons are built with this id; the m_Id in the scene text then gives each its
    // own, which is why the second one runs as Home_UpgradeSkill.
    ScriptedChain() : ChainTutorial(TutorialId::Home_UpgradeTalent) {}

    // The flag can only hold a lesson back. When it is true, the base's own conditions must still
    // be met.
    bool ValidateCondition() override { return due && ChainTutorial::ValidateCondition(); }

    // The dialog's await returns once it has been tapped away, so heardTap records that the tap
    // was accepted. The routine then idles until release is set, and Stop(false) ends the lesson
    // without marking it finished.
    Routine IEProcess() override {
        co_await IEShowDialog("Hello", PanelDialog::Spot::Mid, true);
        heardTap = true;
        co_await Until([this] { return release; });
        Stop(finishes);
    }

    bool due = true;
    bool heardTap = false;
    bool release = false;
    bool finishes = true;
};

REGISTER_COMPONENT(ScriptedChain);

// Storage key under which the tests look for the name given to SetPlayerName.
constexpr const char* kPlayerName = "16.3";

std::string FinishedKey(TutorialId id) {
    return fmt::format("11.0.{}.0", static_cast<int>(id));
}

class TutorialsManagerTest : public ScreenTest {
protected:
    TutorialsManagerTest() {
        // The order of m_ChainTutorials decides which due lesson goes first, here the talent
        // lesson.
        m_Manager = Spawn<TutorialsManager>(R"({
            "extends": "UI/Tutorials/TutorialsManager",
            "TutorialsManager": {"m_ChainTutorials": ["Home_UpgradeTalent", "Home_UpgradeSkill"]},
            "children": {"Chains": {"children": {
                "Home_UpgradeTalent": {"ScriptedChain": {"m_Id": "Home_UpgradeTalent"}},
                "Home_UpgradeSkill": {"ScriptedChain": {"m_Id": "Home_UpgradeSkill"}}
            }}}
        })");
        RunFrames();
    }

    // Finds a lesson by the name of its object, which the scene text keeps equal to its id.
    Ref<ScriptedChain> Chain(std::string_view name) const {
        return m_Manager->Owner().FindDescendant(name)->GetComponent<ScriptedChain>();
    }

    bool IsDialogShown() const {
        const Ref<PanelTutorial> panel = m_Manager->GetPanelTutorial();
        return panel->GetCachedPanel(panel->Dialog())->Displayed();
    }

    /// Starts the first chain, and lets it reach its dialog.
    void StartTeaching() {
        // With the second lesson held back, the talent lesson is the only one that can run, during
        // the test and after it ends.
        Chain("Home_UpgradeSkill")->due = false;
        m_Manager->Init();
        RunSeconds(0.2f);
        ASSERT_TRUE(IsDialogShown());
    }

    Ref<TutorialsManager> m_Manager;
};

TEST_F(TutorialsManagerTest, NothingIsWrittenDuringALessonAndItsEndWritesWhatWasEarned) {
    StartTeaching();
    EXPECT_TRUE(m_Manager->Running());
    EXPECT_EQ(m_Manager->CurTutorialId(), TutorialId::Home_UpgradeTalent);

    // Not even a save that asks to be written at once, as pause and quit do.
    Game().CustomizationGroup().SetPlayerName("Ada");
    Game().Save(true);
    // The same six seconds are enough for the name to be written once the lesson is over, so
    // finding nothing here shows that saving was held back and not merely late.
    RunSeconds(6);
    EXPECT_EQ(Stored(kPlayerName), std::nullopt);

    m_Pilot.Tap(Vec2(270, 600));
    RunFrames();
    Chain("Home_UpgradeTalent")->release = true;
    RunSeconds(6);
    EXPECT_FALSE(m_Manager->Running());
    // A value-initialized id means that no lesson is current.
    EXPECT_EQ(m_Manager->CurTutorialId(), TutorialId{});
    EXPECT_EQ(Stored(kPlayerName), "Ada");
    EXPECT_EQ(Stored(FinishedKey(TutorialId::Home_UpgradeTalent)), "True");
}

TEST_F(TutorialsManagerTest, ALessonCutOffByLeavingItsSceneSwitchesSavingBackOnAndStaysUndone) {
    StartTeaching();
    ASSERT_FALSE(Game().IsAutoSaveEnabled());
    Game().CustomizationGroup().SetPlayerName("Ada");

    // Destroying the manager's object stands for leaving the scene. The lesson never reaches its
    // Stop, so switching saving back on must not depend on the routine running to its end.
    m_Manager->Owner().Destroy();
    RunFrames();
    EXPECT_TRUE(Game().IsAutoSaveEnabled());
    RunSeconds(6);
    EXPECT_EQ(Stored(kPlayerName), "Ada");
    EXPECT_FALSE(Game().TutorialsGroup().GetTutorial(TutorialId::Home_UpgradeTalent)->Finished());
}

TEST_F(TutorialsManagerTest, ADialogTakesNoTapInItsFirstHalfSecond) {
    Chain("Home_UpgradeSkill")->due = false;
    m_Manager->Init();
    // At a quarter of a second after Init, the dialog cannot yet have been up for half a second,
    // so this tap must be ignored.
    RunSeconds(0.25f);
    m_Pilot.Tap(Vec2(270, 600));
    RunSeconds(0.5f);
    EXPECT_TRUE(IsDialogShown());
    EXPECT_FALSE(Chain("Home_UpgradeTalent")->heardTap);

    // Now 0.75 seconds after Init. The dialog appears within the first 0.2, so it has been up for
    // more than half a second and takes the same tap.
    m_Pilot.Tap(Vec2(270, 600));
    RunSeconds(0.5f);
    EXPECT_TRUE(Chain("Home_UpgradeTalent")->heardTap);
    EXPECT_FALSE(IsDialogShown());
}

TEST_F(TutorialsManagerTest, ADialogStillFadingInWhenTheGameIsSuspendedClosesOnATapAfterwards) {
    Chain("Home_UpgradeSkill")->due = false;
    m_Manager->Init();
    // Stops on the first frame that shows the dialog, so the suspension two frames later falls
    // early in its fade.
    ASSERT_TRUE(RunUntil([this] { return IsDialogShown(); }, 1));
    RunFrames(2);

    // Coming back, the first frame is as long as the time away, and the taps that follow at once find the dialog
    // still coming in. It may swallow the first, but it goes.
    m_Pilot.Suspend(30);
    m_Pilot.Tap(Vec2(270, 600));
    m_Pilot.Tap(Vec2(270, 600));
    RunSeconds(1);
    EXPECT_TRUE(Chain("Home_UpgradeTalent")->heardTap);
    EXPECT_FALSE(IsDialogShown());
}

TEST_F(TutorialsManagerTest, OfTwoDueLessonsTheFirstRunsAndTheNextFollowsHalfASecondAfterIt) {
    // The callback keeps its own share of the list, so the list lives as long as the callback
    // does.
    const auto completed = MakeShared<List<TutorialId>>();
    m_Manager->onTutorialCompleted.Add(Bind(m_Manager, [completed](TutorialId id) { completed->push_back(id); }));
    m_Manager->Init();
    RunSeconds(0.7f);
    EXPECT_EQ(m_Manager->CurTutorialId(), TutorialId::Home_UpgradeTalent);

    m_Pilot.Tap(Vec2(270, 600));
    RunSeconds(0.5f);
    ASSERT_TRUE(Chain("Home_UpgradeTalent")->heardTap);
    // Must be set before release, since the routine reads it as soon as it is let go.
    Chain("Home_UpgradeTalent")->finishes = false;
    Chain("Home_UpgradeTalent")->release = true;
    // Three frames let the first lesson end but fall well short of the half second before the next
    // one speaks. Completion is announced even though the lesson ended unfinished.
    RunFrames(3);
    EXPECT_EQ(*completed, List<TutorialId>{TutorialId::Home_UpgradeTalent});
    EXPECT_FALSE(Game().TutorialsGroup().GetTutorial(TutorialId::Home_UpgradeTalent)->Finished());

    // The next is under way at once, but says nothing for half a second.
    EXPECT_TRUE(m_Manager->IsAboutToTeach());
    EXPECT_FALSE(IsDialogShown());
    // Covers the half second of silence and leaves 0.2 seconds for the dialog to appear.
    RunSeconds(0.7f);
    EXPECT_EQ(m_Manager->CurTutorialId(), TutorialId::Home_UpgradeSkill);
    EXPECT_TRUE(IsDialogShown());
    // The one that ran last is not due again in this scene, even unfinished.
    EXPECT_FALSE(m_Manager->TriggerTutorial(TutorialId::Home_UpgradeSkill, 0));
}

TEST_F(TutorialsManagerTest, ASceneWithoutLessonsShowsNothingAndStartsNothing) {
    Chain("Home_UpgradeTalent")->due = false;
    Chain("Home_UpgradeSkill")->due = false;
    m_Manager->Init();
    RunSeconds(1);
    EXPECT_FALSE(m_Manager->Running());
    EXPECT_TRUE(Game().IsAutoSaveEnabled());
}

}  // namespace
}  // namespace BW
