#pragma once

namespace BW {

/// The tutorial chains. The numbers are keys in the save.
enum class TutorialId {
    Battle_Control = 2,
    Home_ClaimTowerReward = 3,
    Home_UpgradeWeapon = 4,
    Home_UpgradeTalent = 5,
    Home_UpgradeSkill = 6,
    Battle_UseSkill = 7,
};

}  // namespace BW
