/*
 * Drives the home screen as a player would and checks what that player can see and press. A test
 * calls GoHome, often with a lambda that prepares the progress, then acts through m_Pilot and lets
 * time pass with RunSeconds or Step before it reads texts, touch points, boxes or game data. The
 * waits matter, because popups, page glides and banners need frames to arrive. The back end store
 * and the language are shared beyond a single test, so the tests that change them also set them
 * again at their end.
 */
#include "data/campaign/AreaData.h"
#include "data/campaign/MapData.h"
#include "data/campaign/MapsGroup.h"
#include "data/config/ConfigGroup.h"
#include "data/progress/TutorialsGroup.h"
#include "data/tasks/TasksGroup.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Strings.h"
#include "engine/platform/Input.h"
#include "engine/scene/Screen.h"
#include "localization/LocalizationCommon.h"
#include "localization/LocalizationTutorial.h"
#include "localization/LocalizationsManager.h"
#include "screens/home/HomeTest.h"
#include "screens/home/areas/AreaRewardScrollItem.h"
#include "screens/home/campaign/ScreenCampaign.h"
#include "screens/home/equipment/ScreenEquipment.h"
#include "screens/tutorials/TutorialsManager.h"
#include "services/BackEnds.h"
#include "services/local/LocalAnalytics.h"
#include "services/store/StoreService.h"
#include "support/ScreenTest.h"
#include "ui/popups/MessagePopup.h"
#include "ui/scroll/MainMenuScrollItem.h"

namespace BW {
namespace {

class PanelHomeScenario : public HomeTest {
protected:
    // Looks for the localized text anywhere on the screen, not for a popup's path, so the check
    // follows whichever language is loaded.
    static bool QuitQuestionShows() { return Shows(LocalizationCommon::Get(LocalizationCommon::QUIT_QUESTION)); }

    // Runs a second after the call so that the caller acts on a popup that has had time to open.
    // Tests recognise it by its body text, "A tip".
    void OpenTip() {
        Home().ShowPopupTip("Tip", "A tip", {});
        RunSeconds(1);
    }
};

// Three presses of the back key meet zero, one and two open popups in turn. Each result sets up
// the next press, so the order of the steps can't be changed.
TEST_F(PanelHomeScenario, TheBackKeyAsksToQuitOnlyOverASinglePopup) {
    GoHome([] { ReachLevelQuietly(2); });
    m_Pilot.Back();
    RunSeconds(1);
    EXPECT_FALSE(QuitQuestionShows()) << "with nothing open there is nothing to ask";
    EXPECT_TRUE(Pilot::TouchPoint("ScreenCampaign/Play")) << "the empty container came back at once";

    OpenTip();
    m_Pilot.Back();
    RunSeconds(1);
    EXPECT_TRUE(QuitQuestionShows());
    // The question is stacked over the tip and doesn't replace it; the next press relies on both
    // being open.
    EXPECT_TRUE(Shows("A tip"));

    m_Pilot.Back();
    RunSeconds(1);
    EXPECT_FALSE(QuitQuestionShows()) << "two popups open: the upper one closes";
    EXPECT_TRUE(Shows("A tip"));
}

// Reaching level 3 leaves the rewards of levels 2 and 3 both pending, so one popup path must show
// "2", then "3", and then be gone from the view and from the progress data alike.
TEST_F(PanelHomeScenario, TheRewardsOfSeveralNewLevelsFollowOneAnother) {
    GoHome([] { ReachLevel(3); });
    EXPECT_EQ(TextOf("PopupLevelUp/Window/Badge/Level"), "2");
    m_Pilot.Tap("PopupLevelUp/Window/BtnContinue");
    RunSeconds(2);
    EXPECT_EQ(TextOf("PopupLevelUp/Window/Badge/Level"), "3");
    m_Pilot.Tap("PopupLevelUp/Window/BtnContinue");
    RunSeconds(2);
    EXPECT_FALSE(Pilot::IsVisible("PopupLevelUp"));
    EXPECT_FALSE(Progress().HasNewLevelRewards());
}

TEST_F(PanelHomeScenario, ALessonWaitsForTheLastOfSeveralLevelUps) {
    GoHome([] {
        ReachLevel(3);
        // Resetting the lesson first gives the closing Finished() check its meaning: the lesson
        // was completed in this run. Index 0 on the next line needs map 1 to have at least one
        // area with rewards.
        Game().TutorialsGroup().Reset(TutorialId::Home_ClaimTowerReward);
        Game().MapsGroup().GetMap(1)->GetAreasHaveRewards(false)[0]->Clear(true);
    });
    const std::string lesson = LocalizationTutorial::Get(LocalizationTutorial::Tut_Home_TowerReward_1);
    m_Pilot.Run("wait 1 \n tap PopupLevelUp/Window/BtnContinue");
    // Looks before every single step for 120 frames. One check at the end would miss a lesson that
    // appeared briefly between the two popups and was covered again.
    for (int frame = 0; frame < 120; ++frame) {
        ASSERT_FALSE(Shows(lesson)) << "the lesson began between two level-ups, at frame " << frame;
        m_Pilot.Step();
    }
    EXPECT_EQ(TextOf("PopupLevelUp/Window/Badge/Level"), "3");
    m_Pilot.Run("tap PopupLevelUp/Window/BtnContinue \n wait 2");
    EXPECT_TRUE(Shows(lesson));
    m_Pilot.Run("tap 270 300 \n wait 1 \n tap AreaRewards \n wait 1");
    EXPECT_TRUE(Game().TutorialsGroup().GetTutorial(TutorialId::Home_ClaimTowerReward)->Finished());
}

TEST_F(PanelHomeScenario, TheTowerRewardsStayUnderTheHeaderAndRimTheRowsThatAreOpen) {
    GoHome([] {
        ReachLevelQuietly(2);
        Game().MapsGroup().GetMap(1)->GetAreasHaveRewards(false)[0]->Clear(true);
    });
    m_Pilot.Run("tap AreaRewards \n wait 1");
    ASSERT_TRUE(Pilot::IsVisible("PanelAreaRewards/Safe/Frame/Rows"));
    EXPECT_TRUE(Pilot::TouchPoint("Header/Hero")) << "the counters of what a claim brings are in view";
    EXPECT_FALSE(Pilot::IsVisible("Footer/TabShop"));
    CheckScreen(m_Pilot, "Home-AreaRewards");

    // Each row that can be claimed, or was, wears a rim around its tile; a locked one has none.
    int open = 0;
    int locked = 0;
    Pilot::VisitActiveObjects([&](SceneObject& object) {
        // The path ending alone could match an unrelated object, so the parent must also carry the
        // row component. Whatever passes is expected to have both a Focus and a Tile child.
        if (!object.Path().ends_with("/Area") || !object.Parent()->GetComponent<UI::AreaRewardScrollItem>()) return;
        const Ref<SceneObject> focus = object.Find("Focus");
        const Box2 tile = object.Find("Tile")->GetComponent<RectTransform>()->ScreenBox();
        if (!focus->IsActive()) {
            ++locked;
            return;
        }
        ++open;
        const Box2 rim = focus->GetComponent<RectTransform>()->ScreenBox();
        // All four comparisons are strict, so a rim that merely coincides with an edge fails. For
        // a tile from x 20 to 100, the rim has to begin below 20 and end above 100.
        EXPECT_TRUE(rim.min.x < tile.min.x && rim.min.y < tile.min.y && rim.max.x > tile.max.x &&
                    rim.max.y > tile.max.y)
            << object.Path();
    });
    // One area was cleared in the setup, so exactly one row may be open. The number of locked rows
    // depends on the map's data, so it only has to be above zero, which also shows that the walk
    // did meet locked rows.
    EXPECT_EQ(open, 1);
    EXPECT_GT(locked, 0);
}

TEST_F(PanelHomeScenario, ALessonLightsItsRowOnlyOnceThePageHasGlidedIn) {
    GoHome([] {
        ReachLevelQuietly(2);
        Game().TutorialsGroup().Reset(TutorialId::Home_UpgradeTalent);
    });
    // Two pages away, the glide lasts longer than the lesson's pause.
    Home().SwitchTab(UI::PanelHome::Tab::Equipment, false);
    m_Pilot.Run("wait 2 \n tap TabTalent \n wait 2");
    // Each match overwrites the one before, so the last active object with that path ending wins.
    // With no match the caller gets a default box.
    const auto box = [](std::string_view path) {
        Box2 found;
        Pilot::VisitActiveObjects([&](SceneObject& object) {
            if (object.Path().ends_with(path)) found = object.GetComponent<RectTransform>()->ScreenBox();
        });
        return found;
    };
    const Box2 row = box("Rows/Content/Row");
    const Box2 hole = box("Mask/Hole");
    // If both the row and the hole were missing, two default boxes could agree and the comparisons
    // below would pass on nothing.
    ASSERT_FALSE(hole.IsEmpty());
    // A row measured during the glide would leave the hole displaced sideways, so the left and
    // right edges are compared, within 1: for a row starting at 30, a hole starting at 29 to 31
    // passes.
    EXPECT_NEAR(hole.min.x, row.min.x, 1);
    EXPECT_NEAR(hole.max.x, row.max.x, 1);
}

// Banners come down over the window's title bar, where its close button is. A tap on that button closes the window
// though a banner came over it while the finger was down, or stood over it already; over a window a banner offers
// no way to the Tasks page, and once the window has gone it does.
TEST_F(PanelHomeScenario, TaskBannersOverAWindowLeaveItsCloseButtonWorking) {
    GoHome([] { ReachLevelQuietly(2); });
    const auto openWeapon = [this] { m_Pilot.Run("tap Weapon/Unlocked/Buttons/BtnUpgrade \n wait 1"); };
    // Fills a daily task's counter to its maximum, which is what makes a banner appear. The index
    // must exist among the opened daily tasks, and each call needs a different one, since a full
    // counter has nothing left to complete.
    const auto announce = [](int index) {
        ProgressCounterData& counter = Game().TasksGroup().GetOpennedDailyTasks()[index]->ProgressCounter();
        counter.SetCount(counter.MaxValue());
    };
    // Whether any banner's Go button can be pressed.
    const auto aGoWorks = [] {
        bool works = false;
        Pilot::VisitActiveObjects([&works](SceneObject& object) {
            const std::string path = object.Path();
            // The result accumulates over the whole walk, so one pressable button is enough. The
            // touch point is asked for because a button can be active and still not be reachable
            // by a finger.
            works |= path.find("TaskBanners/") != std::string::npos && path.ends_with("/Body/Go") &&
                     Canvases::TouchPoint(object).has_value();
        });
        return works;
    };
    m_Pilot.Run("tap Footer/TabEquipment \n wait 1");
    openWeapon();
    std::optional<Box2> box;
    Pilot::VisitActiveObjects([&box](SceneObject& object) {
        if (object.Path().ends_with("PanelSelectEquipment/Window/Close")) box = Canvases::VisibleBox(object);
    });
    ASSERT_TRUE(box);
    // The point is read before any banner exists and serves both taps, so the banners can't
    // influence where the finger goes.
    const Vec2 middle = box->Center();

    // The step lets the press land on the button before the task completes; the half second then
    // brings the banner over it before the finger lifts at the same point.
    Input::PressTouch(1, middle);
    m_Pilot.Step();
    announce(0);
    RunSeconds(0.5);
    Input::ReleaseTouch(1, middle);
    RunSeconds(1);
    EXPECT_FALSE(Home().IsWeaponDetailDisplayed()) << "a tap that a banner came over";

    // The second half reverses the order: the banner is already in place when the finger goes
    // down.
    openWeapon();
    announce(1);
    RunSeconds(0.5);
    ASSERT_TRUE(Pilot::IsVisible("TaskBanners/Banner/Body/Goal"));
    EXPECT_FALSE(aGoWorks());
    CheckScreen(m_Pilot, "Home-TaskBannersOverAWindow");
    m_Pilot.Tap(middle);
    RunSeconds(1);
    EXPECT_FALSE(Home().IsWeaponDetailDisplayed()) << "a tap on a button that banners stand over";
    EXPECT_EQ(Home().CurrentTab(), UI::PanelHome::Tab::Equipment);
    EXPECT_TRUE(aGoWorks());
}

TEST_F(PanelHomeScenario, ATabPressFillsThePageItGoesTo) {
    GoHome([] { ReachLevelQuietly(2); });
    const Ref<MainMenuScrollItem> equipment = Home().GetScreenEquipment();
    ASSERT_FALSE(equipment->IsEnabled()) << "a page works only in the frame after it is staged";

    // Frame by frame, since the page works for one frame only.
    const Vec2 at = *Pilot::TouchPoint("TabEquipment");
    // The script's y runs the opposite way from the touch point's, hence the subtraction. With a
    // screen height of 1170 and a point at y 60.7, the cast gives 60 and the script gets 1110.
    const std::string place = Format("{0} {1}", static_cast<int>(at.x), m_ScreenSize.y - static_cast<int>(at.y));
    bool staged = false;
    m_Pilot.Run("touch 0 down " + place);
    m_Pilot.Run("touch 0 up " + place);
    // Reads the flag before each step and stops once it was seen. Waiting with RunSeconds instead
    // would run past the only frame in which the page is enabled.
    for (int frame = 0; frame < 60 && !staged; ++frame) {
        staged = equipment->IsEnabled();
        m_Pilot.Step();
    }
    EXPECT_TRUE(staged);
    RunSeconds(1);
    EXPECT_EQ(Home().CurrentTab(), UI::PanelHome::Tab::Equipment);
    EXPECT_TRUE(equipment->Showed());
    EXPECT_FALSE(Home().GetScreenCampaign()->Showed());
}

TEST_F(PanelHomeScenario, TheHerosFaceOpensTheDressingRoom) {
    GoHome([] { ReachLevelQuietly(2); });
    m_Pilot.Tap("Header/Hero");
    RunSeconds(1);
    EXPECT_TRUE(Pilot::IsVisible("PanelCustomizeCharacter/Window"));
    CheckScreen(m_Pilot, "Home-Hero");
}

// Without a setup lambda the player stays at level 1, where the shop is locked. The tap has to
// give the reason and also leave the campaign page showing.
TEST_F(PanelHomeScenario, LockedTabsSayWhyAndStay) {
    GoHome();
    // A player of level 1 is shown where to press Play; that hint aside.
    TutorialsManager::Instance()->ActiveFocus(false);
    m_Pilot.Tap("TabShop");
    RunSeconds(1);
    EXPECT_TRUE(Shows(PanelHome::INACCESSIBLE_FEATURE));
    EXPECT_EQ(Home().GetScreenCampaign()->Showed(), true);
}

TEST_F(PanelHomeScenario, ADragFromTheHintedPlayLeavesThePagesWherePlayCanBePressed) {
    GoHome();
    ASSERT_TRUE(TutorialsManager::Instance()->HintsPlay());
    const std::optional<Vec2> play = Pilot::TouchPoint("ScreenCampaign/Main/Room/Play");
    ASSERT_TRUE(play);
    // Both drags start on Play itself, one to each side, because either could carry the pages away
    // from the only thing the hint lets the player press.
    for (const float across : {-400.0f, 400.0f}) {
        m_Pilot.Drag(*play, *play + Vec2(across, 0), 0.3f);
        RunSeconds(1);
        EXPECT_EQ(Home().CurrentTab(), PanelHome::Tab::Campaign);
    }
    m_Pilot.Tap("ScreenCampaign/Main/Room/Play");
    EXPECT_FALSE(TutorialsManager::Instance()->HintsPlay());
}

TEST_F(PanelHomeScenario, TheHintedPlayGivesWayToAPopupAndMovesWithTheScreen) {
    GoHome();
    ASSERT_TRUE(TutorialsManager::Instance()->HintsPlay());
    // What comes up over Play must be answerable, and once it has gone Play alone is lit again.
    OpenTip();
    m_Pilot.Tap("PopupTip/Window/Buttons/BtnConfirm");
    RunSeconds(1);
    EXPECT_TRUE(Pilot::TouchPoint("ScreenCampaign/Main/Room/Play"));
    // A tab that can't be touched shows that the hint's mask is back; Play being touchable would
    // be true without a mask as well.
    EXPECT_FALSE(Pilot::TouchPoint("TabCampaign"));

    // The resize happens while the hint is up. If its opening stayed where Play used to be, the
    // tap at Play's new place would be blocked and the hint would remain.
    Screen::Resize({600, 1100});
    RunSeconds(1);
    m_Pilot.Tap("ScreenCampaign/Main/Room/Play");
    EXPECT_FALSE(TutorialsManager::Instance()->HintsPlay());
}

TEST_F(PanelHomeScenario, AChangeOfLanguageRewritesWhatThePagesWroteThemselves) {
    GoHome([] { ReachLevelQuietly(2); });
    m_Pilot.Tap("TabEquipment");
    RunSeconds(1);
    EXPECT_EQ(TextOf("Header/Level"), "Lv.2");
    EXPECT_EQ(TextOf("Weapon_2/Locked/Requirement"), "Requires level 3\nReach map 3 to unlock");

    // The page stays open during the switch, so the new texts can only come from it rewriting
    // them, not from being built again.
    LocalizationsManager::Init("russian (ru)");
    RunSeconds(0.5f);
    EXPECT_EQ(TextOf("Header/Level"), "Ур.2");
    EXPECT_EQ(TextOf("Weapon_2/Locked/Requirement"), "Нужен уровень 3\nОткроется на карте 3");
    LocalizationsManager::Init("english (en)");
}

TEST_F(PanelHomeScenario, ABubblePopsAsItOpensAndSettlesAtItsOwnSize) {
    GoHome([] { ReachLevelQuietly(2); });
    const Ref<SceneObject> bubble = Home().ShowMessageBubble(nullptr, "Odds", {300, 120});
    float largest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        m_Pilot.Step();
        // The swelling is over by the last frame, so the peak has to be collected on the way. The
        // final scale is compared exactly: the animation must end on 1, not near it.
        largest = std::max(largest, bubble->LocalScale().x);
    }
    EXPECT_GT(largest, 1.05f) << "the bubble swells a little as it opens";
    EXPECT_EQ(bubble->LocalScale(), Vec3(1));
}

TEST_F(PanelHomeScenario, ABubbleGrowsToHoldItsTextAtItsOwnSize) {
    GoHome([] { ReachLevelQuietly(2); });
    const Ref<SceneObject> bubble = Home().ShowMessageBubble(nullptr, "One\nTwo\nThree\nFour\nFive\nSix", {500, 120});
    RunSeconds(1);
    const Ref<RectTransform> rect = bubble->GetComponent<RectTransform>();
    // Six lines at 38 make 228, well above the 120 asked for, so passing requires the bubble to
    // have grown.
    EXPECT_GT(rect->Height(), 6 * 38) << "six lines of body text";
    EXPECT_EQ(rect->Width(), 500) << "only its height is the caller's guess to correct";
    const Ref<SceneObject> small = Home().ShowMessageBubble(nullptr, "Odds", {300, 120});
    EXPECT_EQ(small->GetComponent<RectTransform>()->Height(), 120) << "one that fits keeps its size";
}

TEST_F(PanelHomeScenario, TheHomeScreenFitsPhonesFromSixteenToTwentyOneByNine) {
    // Divided by the width of 540, the heights give 18:9, 19.5:9 and 21:9. The size is set before
    // GoHome so that the screen is laid out for it.
    for (const Vec2i& size : {Vec2i{540, 1080}, Vec2i{540, 1170}, Vec2i{540, 1260}}) {
        m_ScreenSize = size;
        GoHome([] { ReachLevelQuietly(2); });
        RunSeconds(2);
        CheckScreen(m_Pilot, Format("Home-{0}x{1}", size.x, size.y));
    }
}

/// A store whose review flow answers as it is told.
class ScriptedStore final : public StoreService {
public:
    ScriptedStore(bool requestWorks, bool launchWorks) : m_RequestWorks(requestWorks), m_LaunchWorks(launchWorks) {}

    Shared<Task<UpdateInfo>> RequestUpdateInfo() override { return Task<UpdateInfo>::Completed(); }
    Shared<TaskState> StartFlexibleUpdate(const UpdateInfo&) override { return Task<bool>::Completed(); }
    void CompleteUpdate() override {}
    Shared<Task<ReviewTicket>> RequestReviewFlow() override {
        auto task = Task<ReviewTicket>::Completed({"ticket"});
        // The task is already complete when the fault is put on it, so the caller receives a
        // finished task that carries an error and never has to wait.
        if (!m_RequestWorks) task->fault = "Denied";
        return task;
    }
    Shared<TaskState> LaunchReviewFlow(const ReviewTicket&) override {
        auto task = Task<bool>::Completed();
        if (!m_LaunchWorks) task->fault = "Interrupted";
        return task;
    }

private:
    bool m_RequestWorks;
    bool m_LaunchWorks;
};

TEST_F(PanelHomeScenario, TheReviewCountsAsASuccessOnlyWhenBothStepsSucceed) {
    GoHome();
    StoreService* const local = BackEnds::Get().store;
    struct Case {
        bool request;
        bool launch;
        int successes;
        int failures;
    };
    int successes = 0;
    int failures = 0;
    // The analytics counts keep growing from round to round, so running totals are compared:
    // successes go 1, 1, 1 and failures 0, 1, 2.
    for (const Case& c : {Case{true, true, 1, 0}, {false, true, 0, 1}, {true, false, 0, 1}}) {
        SCOPED_TRACE(testing::Message() << "request " << c.request << ", launch " << c.launch);
        // Cleared in each round; otherwise the value left by the first round would satisfy the
        // last check in the others.
        Game().ConfigGroup().Rated().SetValue(false);
        ScriptedStore store(c.request, c.launch);
        // The store lives on the stack for one round only, so the pointer must be put back before
        // the round ends. The second in between lets the review flow finish while this store is
        // still installed.
        BackEnds::Get().store = &store;
        Home().LaunchReviewObject();
        RunSeconds(1);
        BackEnds::Get().store = local;

        successes += c.successes;
        failures += c.failures;
        EXPECT_EQ(LocalAnalytics::Events("show_review_successed").Count(), successes);
        EXPECT_EQ(LocalAnalytics::Events("show_review_failed").Count(), failures);
        EXPECT_TRUE(Game().ConfigGroup().Rated().Value()) << "the prompt is not offered again either way";
    }
}

}  // namespace
}  // namespace BW
