#include "screens/tutorials/home/Tut_Home_Talent.h"

#include "data/GameData.h"
#include "data/economy/CurrenciesGroup.h"
#include "data/skills/SkillsGroup.h"
#include "localization/LocalizationTutorial.h"
#include "screens/tutorials/TutorialsManager.h"

namespace BW::UI {

REGISTER_COMPONENT(Tut_Home_Talent);

bool Tut_Home_Talent::ValidateCondition() {
    if (!HomeChain::ValidateCondition()) return false;
    const SkillsGroup& skills = GameData::Instance()->SkillsGroup();
    return skills.HasTalentNotification() && GameData::Instance()->CurrenciesGroup().CanPayGold(skills.GetTalentCost());
}

Routine Tut_Home_Talent::IEProcess() {
    // Opening the talent's details is the lesson; buying it is left to the player.
    const auto opened = [] { return Home().IsTalentInfoActive(); };
    do {
        co_await IEOpenPage(Page::Talent, LocalizationTutorial::Get(LocalizationTutorial::Tut_Home_Talent_1));
        if (Stopped()) co_return;
        const Ref<RectTransform> row = Home().UnlockedTalentRow();
        if (!Spotlight(row)) {
            StopLost();
            co_return;
        }
        co_await IEKeepLit(row, [opened] { return opened() || HasLeft(Page::Talent); });
        TutorialsMgr()->ActiveFocus(false);
    } while (!opened());
    HideDialog();
    Stop(true);
}

}  // namespace BW::UI
