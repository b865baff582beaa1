#pragma once

#include "screens/tutorials/home/HomeChain.h"

namespace BW {

/// Leads to the campaign page's area rewards; opening them is enough.
class Tut_Home_TowerReward final : public HomeChain {
public:
    static void Describe(Fields<Tut_Home_TowerReward>& fields) { fields.Base<ChainTutorial>(); }

    Tut_Home_TowerReward() : HomeChain(TutorialId::Home_ClaimTowerReward) {}

    bool ValidateCondition() override;
    Routine IEProcess() override;
};

}  // namespace BW
