#pragma once

#include "data/equipment/EquipmentItemData.h"

namespace BW::GamePlay {

class AttackBase;

/// An owned weapon, and the attack that fires it.
struct WeaponEntity {
    Shared<EquipmentItemData> data;
    Ref<AttackBase> attack;
};

}  // namespace BW::GamePlay
