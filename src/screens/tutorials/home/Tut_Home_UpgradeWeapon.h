#pragma once

#include "screens/tutorials/home/HomeChain.h"

namespace Engine {
class Button;
}

namespace BW {

/// Leads to the weapon's card, then to the upgrade button of its detail. The press counts, whether or not the
/// upgrade is paid for.
class Tut_Home_UpgradeWeapon final : public HomeChain {
public:
    static void Describe(Fields<Tut_Home_UpgradeWeapon>& fields) { fields.Base<ChainTutorial>(); }

    Tut_Home_UpgradeWeapon() : HomeChain(TutorialId::Home_UpgradeWeapon) {}

    bool ValidateCondition() override;
    Routine IEProcess() override;

    void BtnUpgrade_Pressed();

private:
    Ref<Button> m_BtnUpgrade;
    bool m_Upgraded = false;
};

}  // namespace BW
