#include "screens/tutorials/home/Tut_Home_TowerReward.h"

#include "data/GameData.h"
#include "data/campaign/MapsGroup.h"
#include "localization/LocalizationTutorial.h"

namespace BW {

REGISTER_COMPONENT(Tut_Home_TowerReward);

bool Tut_Home_TowerReward::ValidateCondition() {
    return HomeChain::ValidateCondition() && GameData::Instance()->MapsGroup().HasAreaArewards(false);
}

Routine Tut_Home_TowerReward::IEProcess() {
    // Opening the rewards is the lesson; claiming them is left to the player.
    co_await IELightOnPage(
        Page::Campaign, LocalizationTutorial::Get(LocalizationTutorial::Tut_Home_TowerReward_1),
        [] { return Home().AreaRewardsButton(); }, [] { return Home().IsAreaRewardsDisplayed(); });
}

}  // namespace BW
