#pragma once

#include "screens/tutorials/home/HomeChain.h"

namespace BW::UI {

/// Leads to the first unlocked row of talents; opening its details is enough.
class Tut_Home_Talent final : public HomeChain {
public:
    static void Describe(Fields<Tut_Home_Talent>& fields) { fields.Base<ChainTutorial>(); }

    Tut_Home_Talent() : HomeChain(TutorialId::Home_UpgradeTalent) {}

    bool ValidateCondition() override;
    Routine IEProcess() override;
};

}  // namespace BW::UI
