#pragma once

#include "screens/tutorials/home/HomeChain.h"

namespace BW {

/// Leads to the first active skill, has it unlocked, and upgraded once; the gems for that are given if need be.
class Tut_Home_UpgradeSkill final : public HomeChain {
public:
    static void Describe(Fields<Tut_Home_UpgradeSkill>& fields) { fields.Base<ChainTutorial>(); }

    Tut_Home_UpgradeSkill() : HomeChain(TutorialId::Home_UpgradeSkill) {}

    bool ValidateCondition() override;
    Routine IEProcess() override;
};

}  // namespace BW
