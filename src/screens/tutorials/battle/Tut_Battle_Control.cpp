#include "screens/tutorials/battle/Tut_Battle_Control.h"

#include "battle/flow/BattleManager.h"
#include "battle/flow/BattleScreens.h"
#include "characters/hero/PlayerController.h"
#include "engine/platform/Device.h"
#include "localization/LocalizationCommon.h"
#include "localization/LocalizationTutorial.h"
#include "screens/tutorials/TutorialsManager.h"
#include "ui/panels/PanelController.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(Tut_Battle_Control);

namespace {

constexpr int kMap = 1;
constexpr int kId = static_cast<int>(TutorialId::Battle_Control);

// Real seconds: from the word to stop to the first shot, from the first kill to the pick, and from the pick to the
// end of its dialog.
constexpr float kBeforeFirstShot = 0.5f;
constexpr float kAfterFirstKill = 1;
constexpr float kAfterPick = 2;

using Spot = PanelDialog::Spot;

}  // namespace

bool Tut_Battle_Control::ValidateCondition() {
    return BattleChain::ValidateCondition() && MapId() == kMap;
}

Routine Tut_Battle_Control::IEProcess() {
    co_await IECreateCharacter();

    Fight().noStarterPowerUp = true;
    CalmEnemies(kId, true, true);
    co_await Until([] { return BattleScreens::Current().IsGamePlayActive(); });

    co_await IETeachMoving();
    co_await IETeachFiring();
    co_await IETeachPicking();

    // The first area stays calm; in the second the robots close in but never strike; from the third on they fight.
    CalmEnemies(kId, true, true);
    co_await WhileInArea(1);
    CalmEnemies(kId, false, true);
    co_await WhileInArea(2);
    CalmEnemies(0, false, false);

    co_await Until([] {
        const BattleState state = Fight().CurState();
        return state == BattleState::Victory || state == BattleState::Defeat;
    });
    Stop(true);
}

Routine Tut_Battle_Control::IECreateCharacter() {
    // The first area holds the hero back while this is set.
    TutorialsMgr()->creatingCharacter = true;
    co_await Until([] { return Fight().IsRunning(); });
    co_await IEShowDialog(
        LocalizationTutorial::Get(LocalizationTutorial::Tut_Home_Introduction_1, Device::ProductName()), Spot::Top,
        true);

    const Ref<PanelController> customize = BattleScreens::Current().ShowPanelCustomCharacter(true);
    co_await While([customize] { return customize && customize->Displayed(); });
    TutorialsMgr()->creatingCharacter = false;
    co_await NextFrame();
}

Routine Tut_Battle_Control::IETeachMoving() {
    ShowHand("Move");
    co_await IEShowDialog(LocalizationTutorial::Get(LocalizationTutorial::Tut_Battle_Control_1,
                                                    LocalizationCommon::Get(LocalizationCommon::HOLD),
                                                    LocalizationCommon::Get(LocalizationCommon::DRAG)),
                          Spot::Top, false);
    co_await Until([] { return Hero().IsMoving(); });
    HideDialog();

    // From here the hero fires only once it stands still near a robot.
    Hero().enableAutoAttack = false;
}

Routine Tut_Battle_Control::IETeachFiring() {
    co_await Until([] { return IsTargetNear(); });
    HideHand();
    Hero().LockControl(true);
    co_await IEShowDialog(LocalizationTutorial::Get(LocalizationTutorial::Tut_Battle_Control_2,
                                                    LocalizationCommon::Get(LocalizationCommon::STOP)),
                          Spot::Top, true);
    co_await IEWaitFor(kBeforeFirstShot, true);
    Hero().enableAutoAttack = true;

    co_await Until([] { return Fight().BattleStats()->GetRealTotalEnemiesDied() >= 1; });
    co_await Fight().IEForceCollectingLoots();
}

Routine Tut_Battle_Control::IETeachPicking() {
    co_await IEWaitFor(kAfterFirstKill, true);
    Hero().LockControl(false);
    BattleScreens::Current().ShowPanelSelectAbility(1);
    co_await IEShowDialog(LocalizationTutorial::Get(LocalizationTutorial::Tut_Battle_Control_3), Spot::Top, false);

    co_await Until([] { return BattleScreens::Current().PowerUpPicksLeft() <= 0; });
    co_await While([] { return BattleScreens::Current().IsPowerUpPickDisplayed(); });
    co_await IEWaitFor(kAfterPick, false);
    HideDialog();
}

}  // namespace BW::GamePlay
