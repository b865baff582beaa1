#pragma once

#include "combat/melee/MeleeColliderAttack.h"

namespace BW::GamePlay {

/// A swing that hurts from the start of its clip to the end.
class MeleeWeaponAttack : public MeleeColliderAttack {
public:
    void OnAttackStart() override { OpenZone(); }
};

}  // namespace BW::GamePlay
