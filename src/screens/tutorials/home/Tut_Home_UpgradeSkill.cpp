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
    co_await IEOpenPage(Page::Equipment, LocalizationTutorial::Get(LocalizationTutorial::Tut_Home_UpgradeSkill_1));
    if (Stopped()) co_return;

    if (const Ref<CustomToggleTab> powers = Home().PowersTab(); powers && !powers->IsOn()) {
        SpotlightTab(*powers);
        co_await Until([powers] { return !powers || powers->IsOn(); });
        TutorialsMgr()->ActiveFocus(false);
        co_await IEWaitFor(kSettle, true);
    }

    if (!Home().HasActiveSkillView(kSkill)) {
        StopLost();
        co_return;
    }
    if (SkillLevel() == 0) {
        Spotlight(Home().ActiveSkillUnlockButton(kSkill));
        co_await Until([] { return SkillLevel() > 0; });
    }
    if (SkillLevel() != 1) {
        TutorialsMgr()->ActiveFocus(false);
        Stop(true);
        co_return;
    }

    Spotlight(Home().ActiveSkillUpgradeButton(kSkill));
    co_await Until([] { return Home().IsActiveSkillPopupDisplayed(); });
    co_await IEWaitFor(kSettle, true);

    // The lesson must not fail for want of gems.
    CurrenciesGroup& currencies = GameData::Instance()->CurrenciesGroup();
    if (const int cost = Home().ActiveSkillPopupUpgradeCost(); currencies.Value(IDs::CURRENCY_V_COIN) < cost) {
        currencies.Set(IDs::CURRENCY_V_COIN, cost);
        Log::Error("Fix not enough gem!");
    }
    Spotlight(Home().ActiveSkillPopupUpgradeButton());
    co_await Until([] { return SkillLevel() != 1; });
    TutorialsMgr()->ActiveFocus(false);
    Stop(true);
}

}  // namespace BW
