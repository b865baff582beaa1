#pragma once

#include "localization/KeyedTable.h"

namespace BW {

// clang-format off
BW_TEXT_KEYS(TutorialKeys, "LocalizationTutorial",
    Tut_Home_Introduction_1, Tut_Battle_Control_1, Tut_Battle_Control_2, Tut_Battle_Control_3, Tut_Home_UpgradeWeapon_1,
    Tut_Home_UpgradeWeapon_2, Tut_Home_UpgradeSkill_1, Tut_Home_TowerReward_1, Tut_Home_Talent_1, Tut_Battle_UseSkill_1,
    Tut_Battle_UseSkill_2, Tut_Battle_UseSkill_3, Tut_Battle_UseSkill_4);
// clang-format on

/// What the tutorials say.
using LocalizationTutorial = KeyedTable<TutorialKeys>;
using LocalizationTutorialGetter = TextGetter<LocalizationTutorial>;

}  // namespace BW
