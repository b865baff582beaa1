#include "screens/tutorials/home/Tut_Home_TowerReward.h"

#include "data/GameData.h"
#include "data/campaign/MapsGroup.h"
#include "localization/LocalizationTutorial.h"
#include "screens/tutorials/TutorialsManager.h"

namespace BW {

REGISTER_COMPONENT(Tut_Home_TowerReward);

bool Tut_Home_TowerReward::ValidateCondition() {
    return HomeChain::ValidateCondition() && GameData::Instance()->MapsGroup().HasAreaArewards(false);
}

Routine Tut_Home_TowerReward::IEProcess() {
    // Opening the rewards is the lesson; claiming them is left to the player.
    const auto opened = [] { return Home().IsAreaRewardsDisplayed(); };
    do {
        co_await IEOpenPage(Page::Campaign, LocalizationTutorial::Get(LocalizationTutorial::Tut_Home_TowerReward_1));
        if (Stopped()) co_return;
        const Ref<RectTransform> button = Home().AreaRewardsButton();
        if (!Spotlight(button)) {
            StopLost();
            co_return;
        }
        co_await IEKeepLit(button, [opened] { return opened() || HasLeft(Page::Campaign); });
        TutorialsMgr()->ActiveFocus(false);
    } while (!opened());
    HideDialog();
    Stop(true);
}

}  // namespace BW
