#include "data/progress/TutorialsGroup.h"
#include "data/skills/SkillsGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Button.h"
#include "screens/tutorials/PanelTutorial.h"
#include "screens/tutorials/TutorialsManager.h"
#include "screens/tutorials/home/HomeScreens.h"
#include "support/ScreenTest.h"
#include "ui/messages/HoledLayerMask.h"
#include "ui/scroll/MainMenuScrollItem.h"
#include "ui/widgets/CustomToggleTab.h"

namespace BW {
namespace {

class FakePage final : public MainMenuScrollItem {
public:
    // Only the base's fields are described; the "m_Main" given in the fixture's scene text is one
    // of them.
    static void Describe(Fields<FakePage>& fields) { fields.Base<MainMenuScrollItem>(); }
    void Init() override {}
    void Commit() override {}
};

REGISTER_COMPONENT(FakePage);

/// The equipment page with its skills tab, one skill's buttons and the skill's popup, as the home root would hand
/// them to the lessons.
class FakeHome final : public Component, public HomeScreens {
public:
    // These names are the keys that the fixture's scene text fills in. The two flags, hasSkillView
    // and popupShown, are left out because tests set them directly.
    static void Describe(Fields<FakeHome>& fields) {
        fields.Add("m_Tab", &FakeHome::m_Tab);
        fields.Add("m_Page", &FakeHome::m_Page);
        fields.Add("m_Powers", &FakeHome::m_Powers);
        fields.Add("m_Unlock", &FakeHome::m_Unlock);
        fields.Add("m_Upgrade", &FakeHome::m_Upgrade);
        fields.Add("m_PopupUpgrade", &FakeHome::m_PopupUpgrade);
        fields.Add("m_Play", &FakeHome::m_Play);
    }

    Ref<Button> PlayButton() const override { return m_Play; }

    // Equipment is the one page this home has; asking for another gives null.
    Ref<CustomToggleTab> TabOf(Page page) const override { return page == Page::Equipment ? m_Tab : nullptr; }
    Ref<MainMenuScrollItem> PageOf(Page page) const override { return page == Page::Equipment ? m_Page : nullptr; }
    Ref<CustomToggleTab> PowersTab() const override { return m_Powers; }
    // Skill 1 alone can have a view, and clearing the flag makes it missing, which is how a test
    // takes the lesson's control away.
    bool HasActiveSkillView(int skill) const override { return hasSkillView && skill == 1; }
    Ref<RectTransform> ActiveSkillUnlockButton(int) const override { return m_Unlock; }
    Ref<RectTransform> ActiveSkillUpgradeButton(int) const override { return m_Upgrade; }
    bool IsActiveSkillPopupDisplayed() const override { return popupShown; }
    // The first test counts on this number: it starts with no coins and expects a balance of
    // exactly 30.
    int ActiveSkillPopupUpgradeCost() const override { return 30; }
    Ref<RectTransform> ActiveSkillPopupUpgradeButton() const override { return m_PopupUpgrade; }

    bool hasSkillView = true;
    bool popupShown = false;
    Ref<CustomToggleTab> m_Tab;
    Ref<CustomToggleTab> m_Powers;

private:
    // Hands this object over as the lessons' HomeScreens, so it has to exist before a lesson looks
    // for its controls.
    void OnCreate() override { Supply(*this); }

    Ref<FakePage> m_Page;
    Ref<RectTransform> m_Unlock;
    Ref<RectTransform> m_Upgrade;
    Ref<RectTransform> m_PopupUpgrade;
    Ref<Button> m_Play;
};

REGISTER_COMPONENT(FakeHome);

class HomeTutorialsTest : public ScreenTest {
protected:
    HomeTutorialsTest() {
        Game().TutorialsGroup().Finish(TutorialId::Battle_UseSkill);
        // The equipment tab starts on and the powers tab off, so the lesson finds its page already
        // open but still has to wait for the skills to be shown.
        m_Home = Spawn<FakeHome>(R"({
            "FakeHome": {"m_Tab": "TabEquipment", "m_Page": "Page", "m_Powers": "TabPowers", "m_Unlock": "Unlock",
                         "m_Upgrade": "Upgrade", "m_PopupUpgrade": "PopupUpgrade", "m_Play": "Play"},
            "children": {
                "TabEquipment": {"RectTransform": {"size": 200}, "Image": {}, "CustomToggleTab": {"imgBackground": ".", "isOn": true}},
                "TabPowers": {"RectTransform": {"size": 200}, "Image": {}, "CustomToggleTab": {"imgBackground": "."}},
                "Page": {"FakePage": {"m_Main": "Page/Main"}, "children": {"Main": {"RectTransform": {}}}},
                "Unlock": {"RectTransform": {}}, "Upgrade": {"RectTransform": {}}, "PopupUpgrade": {"RectTransform": {}},
                "Play": {"extends": "UI/Styles/Buttons#Primary", "with": {"text": "Play"}, "RectTransform": {"position": [0, -500]}}
            }
        })",
                                 m_Canvas);
        // The id in m_ChainTutorials matches the name of the child under Chains that carries the
        // lesson. With just one listed, no other lesson can start in its place.
        m_Manager = Spawn<TutorialsManager>(R"({
            "extends": "UI/Tutorials/TutorialsManager",
            "TutorialsManager": {"m_ChainTutorials": ["Home_UpgradeSkill"]},
            "children": {"Chains": {"children": {"Home_UpgradeSkill": {"Tut_Home_UpgradeSkill": {}}}}}
        })");
        RunFrames();
    }

    // The spotlight is judged by whether the mask component is enabled, not by what its hole
    // surrounds.
    bool IsSpotlit() const {
        return m_Manager->Owner().FindDescendant("Mask")->GetComponent<HoledLayerMask>()->IsEnabled();
    }

    static int SkillLevel() { return Game().SkillsGroup().GetActiveSkill(1)->Level(); }

    bool IsDialogShown() const {
        const Ref<PanelTutorial> panel = m_Manager->GetPanelTutorial();
        return panel->GetCachedPanel(panel->Dialog())->Displayed();
    }

    Ref<FakeHome> m_Home;
    Ref<TutorialsManager> m_Manager;
};

// Each step of the lesson is answered in turn: the dialog by a tap, the tab by switching it on,
// the popup by its flag, and the upgrade by a direct call on the skill's data.
TEST_F(HomeTutorialsTest, TheSkillLessonWaitsForATapOnItsOpenTabAndPaysForTheUpgradeItAsksFor) {
    // Emptied so that the coins found later can only have come from the lesson.
    Currencies().Set(IDs::CURRENCY_V_COIN, 0);
    m_Manager->Init();
    RunSeconds(1);
    ASSERT_TRUE(IsDialogShown());
    m_Pilot.Tap(Vec2(270, 900));
    RunSeconds(1);
    EXPECT_FALSE(IsDialogShown());

    m_Home->m_Powers->SetIsOn(true);
    RunSeconds(0.7f);
    Game().SkillsGroup().UnlockActiveSkill(1);
    RunFrames(2);
    // Takes the place of pressing the skill's upgrade button, which is a bare rectangle here and
    // opens nothing.
    m_Home->popupShown = true;
    RunSeconds(0.7f);
    // From 0 the balance is raised to the popup's cost of 30, so a player without coins can still
    // complete the step.
    EXPECT_EQ(Currencies().Value(IDs::CURRENCY_V_COIN), 30);

    // No button is pressed, yet the lesson ends: the skill's own upgrade is enough for it to
    // finish.
    ASSERT_TRUE(Game().SkillsGroup().GetActiveSkill(1)->Upgrade());
    RunSeconds(0.2f);
    EXPECT_EQ(SkillLevel(), 2);
    EXPECT_FALSE(m_Manager->Running());
    EXPECT_TRUE(Game().TutorialsGroup().GetTutorial(TutorialId::Home_UpgradeSkill)->Finished());
}

// With the powers tab already on, the lesson goes from its dialog to looking for the skill's view
// and finds none. It must then stop rather than wait forever, stay unfinished, and leave autosave
// on again.
TEST_F(HomeTutorialsTest, ALessonThatMissesItsControlEndsUnfinished) {
    m_Home->hasSkillView = false;
    m_Home->m_Powers->SetIsOn(true);
    m_Manager->Init();
    RunSeconds(1);
    m_Pilot.Tap(Vec2(270, 900));
    RunSeconds(2);
    EXPECT_FALSE(m_Manager->Running());
    EXPECT_FALSE(Game().TutorialsGroup().GetTutorial(TutorialId::Home_UpgradeSkill)->Finished());
    EXPECT_TRUE(Game().IsAutoSaveEnabled());
}

// The light on Play is not a lesson: the manager shows it while Running() is false. It goes out on
// the press, and a second Init at level 2 does not bring it back.
TEST_F(HomeTutorialsTest, ANewPlayerWithNoLessonDueIsShownPlayUntilPressingIt) {
    Game().TutorialsGroup().Finish(TutorialId::Home_UpgradeSkill);
    m_Manager->Init();
    RunFrames(6);
    EXPECT_FALSE(m_Manager->Running());
    EXPECT_TRUE(IsSpotlit());
    m_Pilot.Run("tap Play");
    EXPECT_FALSE(IsSpotlit());

    ReachLevel(2);
    m_Manager->Init();
    RunFrames(6);
    EXPECT_FALSE(IsSpotlit());
}

}  // namespace
}  // namespace BW
