#pragma once

#include "combat/melee/MeleeJumpAttack.h"

namespace BW::GamePlay {

/// A jump for each round in the magazine. Only the first is aimed, and nothing hurts it in the air.
class MeleeJumpMultiAttack : public MeleeJumpAttack {
private:
    void OnValidate() override;
    Routine IEJump() override;
    void SetAirborne(bool /*airborne*/) override {}
};

}  // namespace BW::GamePlay
