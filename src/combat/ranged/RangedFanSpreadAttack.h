#pragma once

#include "combat/ranged/RangedAttackBase.h"

namespace BW::GamePlay {

/// Splits the damage of one shot over an even fan.
class RangedFanSpreadAttack : public RangedAttackBase {
public:
    /// Degrees from shot to shot.
    static constexpr float SPREAD_ANGLE = 9;

private:
    void Shoot(float angle, bool costAmmo) override;
};

}  // namespace BW::GamePlay
