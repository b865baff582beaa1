/*
 * Walks the player through unlocking one skill and upgrading it once, choosing each step from the
 * skill's current level rather than from a stored stage. IEProcess loops: it opens the equipment
 * page, turns to the powers tab, then lights the unlock button, the upgrade button and the popup's
 * pay button as needed. Leaving the skills or closing the popup restarts the loop, which skips
 * whatever is already done. A missing skill view, or a button that cannot be lit, ends the lesson
 * through StopLost.
 */
#include "screens/tutorials/home/Tut_Home_UpgradeSkill.h"

#include "data/GameData.h"
#include "data/economy/CurrenciesGroup.h"
#include "data/ids/IDs.h"
#include "data/progress/TutorialsGroup.h"
#include "data/skills/SkillsGroup.h"
#include "engine/core/Log.h"
#include "localization/LocalizationTutorial.h"
#include "screens/tutorials/TutorialsManager.h"
#include "ui/widgets/CustomToggleTab.h"

namespace BW {

REGISTER_COMPONENT(Tut_Home_UpgradeSkill);

namespace {

constexpr int kSkill = 1;

/// Real seconds, with touches blocked, for a page or a popup to settle.
constexpr float kSettle = 0.5f;

int SkillLevel() {
    return GameData::Instance()->SkillsGroup().GetActiveSkill(kSkill)->Level();
}

}  // namespace

bool Tut_Home_UpgradeSkill::ValidateCondition() {
    return HomeChain::ValidateCondition() &&
           GameData::Instance()->TutorialsGroup().IsFinished(TutorialId::Battle_UseSkill);
}

Routine Tut_Home_UpgradeSkill::IEProcess() {
    const auto popup = [] { return Home().IsActiveSkillPopupDisplayed(); };
    // Each step gives up when the player leaves the skills, and the lesson leads back to them.
    for (;;) {
        co_await IEOpenPage(Page::Equipment, LocalizationTutorial::Get(LocalizationTutorial::Tut_Home_UpgradeSkill_1));
        if (Stopped()) co_return;

        const Ref<CustomToggleTab> powers = Home().PowersTab();
        // Without a powers tab the page alone decides. HasLeft also turns true when a popup is
        // open, so the steps after the skill's popup has opened ask popup() instead.
        const auto onSkills = [powers] { return !HasLeft(Page::Equipment) && (!powers || powers->IsOn()); };
        if (powers && !powers->IsOn()) {
            co_await IELightTab(powers, [powers] { return !powers || powers->IsOn() || HasLeft(Page::Equipment); });
            TutorialsMgr()->ActiveFocus(false);
            if (onSkills()) co_await IEWaitFor(kSettle, true);
            if (!onSkills()) continue;
        }

        if (!Home().HasActiveSkillView(kSkill)) {
            StopLost();
            co_return;
        }
        if (SkillLevel() == 0) {
            const Ref<RectTransform> unlock = Home().ActiveSkillUnlockButton(kSkill);
            if (!Spotlight(unlock)) {
                StopLost();
                co_return;
            }
            co_await IEKeepLit(unlock, [onSkills] { return SkillLevel() > 0 || !onSkills(); });
            TutorialsMgr()->ActiveFocus(false);
            if (SkillLevel() == 0) continue;
        }
        // A skill unlocked just above arrives here at level 1, so both steps can happen in one
        // pass; a skill already at level 3, say, leaves the loop and the lesson counts as done.
        if (SkillLevel() != 1) break;

        const Ref<RectTransform> upgrade = Home().ActiveSkillUpgradeButton(kSkill);
        if (!Spotlight(upgrade)) {
            StopLost();
            co_return;
        }
        co_await IEKeepLit(upgrade, [popup, onSkills] { return popup() || !onSkills(); });
        if (popup()) co_await IEWaitFor(kSettle, true);
        if (!popup()) {
            TutorialsMgr()->ActiveFocus(false);
            continue;
        }

        // The lesson must not fail for want of gems.
        CurrenciesGroup& currencies = GameData::Instance()->CurrenciesGroup();
        // The balance is raised to the cost, not by it: with 12 held and a cost of 30 it becomes
        // 30, while a balance of 50 is left alone.
        if (const int cost = Home().ActiveSkillPopupUpgradeCost(); currencies.Value(IDs::CURRENCY_V_COIN) < cost) {
            currencies.Set(IDs::CURRENCY_V_COIN, cost);
            Log::Error("Fix not enough gem!");
        }
        const Ref<RectTransform> pay = Home().ActiveSkillPopupUpgradeButton();
        if (!Spotlight(pay)) {
            StopLost();
            co_return;
        }
        co_await IEKeepLit(pay, [popup] { return SkillLevel() != 1 || !popup(); });
        TutorialsMgr()->ActiveFocus(false);
        if (SkillLevel() != 1) break;
    }
    Stop(true);
}

}  // namespace BW
