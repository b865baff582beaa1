/*
 * Runs a scripted battle on one map that hands the hero a skill, waits for it to charge and then
 * has the player fire it. IEProcess gives the skill first and stops the lesson if the hero ends up
 * with none, then runs IETeachCharging and IETeachFiring in that order. The two share state
 * through the fight: the first locks the skills and pauses the map, and the second undoes both.
 * The second also locks the hero's control, which IEProcess releases afterwards.
 */
#include "screens/tutorials/battle/Tut_Battle_UseSkill.h"

#include "battle/flow/BattleManager.h"
#include "battle/flow/BattleScreens.h"
#include "characters/hero/PlayerController.h"
#include "combat/skills/ActiveSkillBase.h"
#include "data/GameData.h"
#include "data/skills/SkillsGroup.h"
#include "engine/core/Log.h"
#include "localization/LocalizationCommon.h"
#include "localization/LocalizationTutorial.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(Tut_Battle_UseSkill);

namespace {

constexpr int kMap = 2;
constexpr int kSkill = 1;
constexpr int kId = static_cast<int>(TutorialId::Battle_UseSkill);

/// Real seconds in which the player sees the skill land.
constexpr float kAfterSkill = 2;

using Spot = PanelDialog::Spot;

}  // namespace

bool Tut_Battle_UseSkill::ValidateCondition() {
    return MapId() == kMap && BattleChain::ValidateCondition();
}

void Tut_Battle_UseSkill::LockSkills(bool locked) {
    BattleScreens::Current().LockSkills(locked);
}

// The skill is unlocked and equipped in the game data before the hero sets up its skills again,
// and the screen is refreshed last so that it follows the hero's new set.
void Tut_Battle_UseSkill::GiveFirstSkill() {
    const Ref<ActiveSkillData> skill = GameData::Instance()->SkillsGroup().GetActiveSkill(kSkill);
    skill->Unlock();
    skill->Equip();
    Hero().ReInitSkills();
    BattleScreens::Current().RefreshSkillsManually();
}

// Needs a hero with at least one skill, as front() on an empty list is undefined; IEProcess checks
// this before any of the waits call it.
ActiveSkillBase& Tut_Battle_UseSkill::FirstSkill() {
    return *Hero().SkillsCtrls().front();
}

Routine Tut_Battle_UseSkill::IEProcess() {
    GiveFirstSkill();
    if (Hero().SkillsCtrls().empty()) {
        // A hero that cannot hold the skill would wait for its charge with the waves held for ever.
        Log::Error("The hero has no skill to teach.");
        Stop(false);
        co_return;
    }
    co_await Until([] { return Fight().IsRunning() && BattleScreens::Current().IsGamePlayDisplayed(); });

    co_await IETeachCharging();
    co_await IETeachFiring();

    BattleScreens::Current().ShowPanelSelectAbility(1);
    Hero().enableAutoAttack = true;
    Hero().LockControl(false);
    CalmEnemies(kId, true, true);
    co_await WhileInArea(1);
    CalmEnemies(kId, false, true);
    co_await WhileInArea(2);
    CalmEnemies(0, false, false);
    Stop(true);
}

Routine Tut_Battle_UseSkill::IETeachCharging() {
    // The waves, and the first area's pick, wait until the skill is charged.
    LockSkills(true);
    Fight().PauseMapProcess(true);
    co_await IEShowDialog(LocalizationTutorial::Get(LocalizationTutorial::Tut_Battle_UseSkill_1), Spot::Top, true);
    co_await IEShowDialog(LocalizationTutorial::Get(LocalizationTutorial::Tut_Battle_UseSkill_2,
                                                    LocalizationCommon::Get(LocalizationCommon::MOVE)),
                          Spot::Bot, false);
    co_await Until([] { return FirstSkill().ChargeProgress() >= 1; });
    co_await IEShowDialog(LocalizationTutorial::Get(LocalizationTutorial::Tut_Battle_UseSkill_3), Spot::Top, true);
}

Routine Tut_Battle_UseSkill::IETeachFiring() {
    Fight().PauseMapProcess(false);
    Fight().noStarterPowerUp = true;
    CalmEnemies(kId, true, true);
    Hero().enableAutoAttack = false;
    co_await Until([] { return FirstSkill().CanTrigger(); });

    co_await Until([] { return IsTargetNear(); });
    // Control is locked only once a target is near, so that the hero cannot walk away from it, and
    // the skills open only now, so that the skill is not spent earlier with nothing in reach.
    Hero().LockControl(true);
    LockSkills(false);
    co_await IEShowDialog(LocalizationTutorial::Get(LocalizationTutorial::Tut_Battle_UseSkill_4,
                                                    LocalizationCommon::Get(LocalizationCommon::DOUBLE_TAP),
                                                    LocalizationCommon::Get(LocalizationCommon::_2_FINGER_TAP)),
                          Spot::Top, false);
    ShowHand("DoubleTap");
    co_await Until([] { return FirstSkill().CurStack() > 0; });

    co_await IEWaitFor(kAfterSkill, false);
    HideDialog();
    HideHand();
    // The loot is gathered before IEProcess opens the ability panel.
    co_await Fight().IEForceCollectingLoots();
}

}  // namespace BW::GamePlay
