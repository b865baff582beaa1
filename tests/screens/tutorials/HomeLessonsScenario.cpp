#include "data/campaign/MapsGroup.h"
#include "data/equipment/EquipmentsGroupV2.h"
#include "data/ids/IDs.h"
#include "data/progress/TutorialsGroup.h"
#include "data/skills/SkillsGroup.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/scene/Screen.h"
#include "screens/home/HomeTest.h"
#include "screens/home/equipment/PanelSelectEquipment.h"
#include "screens/home/equipment/ScreenEquipment.h"
#include "screens/home/equipment/WeaponView.h"
#include "screens/home/skills/ActiveSkillView.h"
#include "screens/home/skills/PopupActiveSkill.h"
#include "screens/tutorials/TutorialsManager.h"
#include "support/ScreenTest.h"
#include "ui/widgets/SimpleButton.h"

namespace BW {
namespace {

class HomeLessonsScenario : public HomeTest {
protected:
    static EquipmentItemData& Weapon() {
        return *Game().EquipmentsGroupV2().GetEquipmentItemBySlot(IDs::EQUIP_SLOT_WEAPON);
    }

    void TapControl(SceneObject& control) {
        const std::optional<Vec2> pixel = Canvases::TouchPoint(control);
        ASSERT_TRUE(pixel) << control.Path();
        m_Pilot.Tap(*pixel);
    }

    /// The tower lesson is due, as after the first win.
    static void DueTowerLesson() {
        Game().TutorialsGroup().Reset(TutorialId::Home_ClaimTowerReward);
        Game().MapsGroup().GetMap(1)->GetAreasHaveRewards(false)[0]->Clear(true);
    }

    static bool TowerLessonDone() {
        return Game().TutorialsGroup().GetTutorial(TutorialId::Home_ClaimTowerReward)->Finished();
    }
};

TEST_F(HomeLessonsScenario, TheWeaponLessonLeadsToTheDetailsUpgradeButtonAndEndsWithItsPress) {
    GoHome([] {
        Game().TutorialsGroup().Reset(TutorialId::Home_UpgradeWeapon);
        ReachLevelQuietly(2);
        Currencies().Set(IDs::CURRENCY_G_COIN, 5000);
    });
    const int level = Weapon().Level();
    ASSERT_TRUE(
        RunUntil([] { return TutorialsManager::Instance()->CurTutorialId() == TutorialId::Home_UpgradeWeapon; }, 3));
    EXPECT_FALSE(Game().IsAutoSaveEnabled());
    RunSeconds(1);
    CheckScreen(m_Pilot, "HomeLesson_1_Tab");

    // The tab is spot-lit, and alone takes a touch.
    m_Pilot.Tap("TabEquipment");
    RunSeconds(2);
    CheckScreen(m_Pilot, "HomeLesson_2_Card");
    TapControl(Home().GetScreenEquipment()->GetWeaponView(Weapon())->BtnUpgrade()->Owner());
    RunSeconds(1.5f);
    CheckScreen(m_Pilot, "HomeLesson_3_Detail");

    TapControl(Home().GetPanelSelectEquipment()->BtnUpgrade()->Owner());
    RunSeconds(1);
    EXPECT_FALSE(TutorialsManager::Instance()->Running());
    EXPECT_TRUE(Game().TutorialsGroup().GetTutorial(TutorialId::Home_UpgradeWeapon)->Finished());
    EXPECT_EQ(Weapon().Level(), level + 1);
    EXPECT_TRUE(Game().IsAutoSaveEnabled());
}

TEST_F(HomeLessonsScenario, ALitTabMovesWithTheScreenWhenItsSizeChanges) {
    GoHome([] {
        Game().TutorialsGroup().Reset(TutorialId::Home_UpgradeWeapon);
        ReachLevelQuietly(2);
    });
    ASSERT_TRUE(
        RunUntil([] { return TutorialsManager::Instance()->CurTutorialId() == TutorialId::Home_UpgradeWeapon; }, 3));
    RunSeconds(1);
    Screen::Resize({600, 1100});
    RunSeconds(1);
    m_Pilot.Tap("TabEquipment");
    RunSeconds(2);
    TapControl(Home().GetScreenEquipment()->GetWeaponView(Weapon())->BtnUpgrade()->Owner());
    RunSeconds(1.5f);
    EXPECT_TRUE(Home().IsWeaponDetailDisplayed());
}

TEST_F(HomeLessonsScenario, ALeaderboardThatArrivesOnceALessonTeachesStaysShutAndTheLessonGoesOn) {
    GoHome([] {
        Game().TutorialsGroup().Reset(TutorialId::Home_UpgradeWeapon);
        ReachLevelQuietly(2);
        Currencies().Set(IDs::CURRENCY_G_COIN, 5000);
    });
    ASSERT_TRUE(
        RunUntil([] { return TutorialsManager::Instance()->CurTutorialId() == TutorialId::Home_UpgradeWeapon; }, 3));
    RunSeconds(1);

    // As a board arrives that waited for signing in, with the lesson's spotlight already on.
    Home().ShowPanelLeaderboardProgress();
    RunSeconds(1);
    EXPECT_TRUE(Home().IsFreeOfPopups());
    m_Pilot.Tap("TabEquipment");
    RunSeconds(2);
    TapControl(Home().GetScreenEquipment()->GetWeaponView(Weapon())->BtnUpgrade()->Owner());
}

TEST_F(HomeLessonsScenario, ATapWhileTheLessonsDialogFadesOpensNothingOverWhatTheLessonLightsNext) {
    GoHome([] {
        ReachLevelQuietly(2);
        DueTowerLesson();
    });
    ASSERT_TRUE(
        RunUntil([] { return TutorialsManager::Instance()->CurTutorialId() == TutorialId::Home_ClaimTowerReward; }, 3));
    RunSeconds(1);

    // A quick pair of taps: the first closes the dialog, the second falls on the hero's face as the dialog fades.
    m_Pilot.Run("tap 270 650 \n tap 54 60 \n wait 1.5");
    EXPECT_FALSE(Pilot::IsVisible("PanelCustomizeCharacter"));
    m_Pilot.Run("tap AreaRewards \n wait 1");
    EXPECT_TRUE(TowerLessonDone());
}

TEST_F(HomeLessonsScenario, ALessonWhosePageIsSweptAwayBehindItsBlockerLeadsBackToIt) {
    GoHome([] {
        ReachLevel(2);
        DueTowerLesson();
    });
    // The level's popup is closed, and as soon as the campaign shows again a finger comes down on it and sweeps it
    // slowly aside: the lesson, free to begin, finds its tab on, and the swipe goes on under its dialog.
    m_Pilot.Run("wait 1 \n tap PopupLevelUp/Window/BtnContinue");
    const auto campaignShows = [] {
        const Ref<Graphic> under = Canvases::HitTest(Vec2(400, Screen::Height() - 600));
        return under && under->Owner().Path().starts_with("Home/Pager");
    };
    ASSERT_TRUE(RunUntil(campaignShows, 1));
    m_Pilot.Run("touch 1 down 400 600");
    for (int x = 380; x >= 20; x -= 10) m_Pilot.Run(fmt::format("touch 1 move {} 600", x));
    m_Pilot.Run("touch 1 up 20 600 \n wait 1");
    ASSERT_NE(Home().CurrentTab(), UI::PanelHome::Tab::Campaign);

    // Its dialog closed, the lesson shows the way back to the campaign's tab, and then on to the rewards.
    m_Pilot.Run("tap 270 650 \n wait 1.5 \n tap TabCampaign \n wait 2 \n tap AreaRewards \n wait 1");
    EXPECT_TRUE(TowerLessonDone());
}

TEST_F(HomeLessonsScenario, TheSkillLessonBringsItsSkillBackIntoViewWhenTheListIsScrolledAway) {
    GoHome([] {
        ReachLevelQuietly(3);
        Game().TutorialsGroup().Finish(TutorialId::Battle_UseSkill);
        Game().SkillsGroup().UnlockActiveSkill(1);
        Currencies().Set(IDs::CURRENCY_V_COIN, 500);
    });
    ASSERT_TRUE(
        RunUntil([] { return TutorialsManager::Instance()->CurTutorialId() == TutorialId::Home_UpgradeSkill; }, 3));
    m_Pilot.Run("wait 1 \n tap TabEquipment \n wait 2 \n tap Tabs/Powers");

    // As the skills show, their list is scrolled to its end, with the first skill far out of sight.
    const Ref<UI::ActiveSkillView> skill = Home().GetScreenEquipment()->GetActiveSkillView(1);
    skill->Owner().GetComponentInParent<ScrollView>()->SetNormalizedPosition(kAxisY, 0);
    RunSeconds(1);
    TapControl(skill->BtnUpgrade()->Owner());
    RunSeconds(1.5f);
    TapControl(Home().GetPopupActiveSkill()->BtnUpgrade()->Owner());
    RunSeconds(1);
    EXPECT_EQ(Game().SkillsGroup().GetActiveSkill(1)->Level(), 2);
    EXPECT_TRUE(Game().TutorialsGroup().GetTutorial(TutorialId::Home_UpgradeSkill)->Finished());
}

}  // namespace
}  // namespace BW
