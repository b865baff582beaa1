#include "data/equipment/EquipmentsGroupV2.h"
#include "data/ids/IDs.h"
#include "data/progress/TutorialsGroup.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/controls/Button.h"
#include "screens/home/HomeTest.h"
#include "screens/home/equipment/PanelSelectEquipment.h"
#include "screens/home/equipment/ScreenEquipment.h"
#include "screens/home/equipment/WeaponView.h"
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

}  // namespace
}  // namespace BW
