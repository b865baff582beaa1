#pragma once

#include "combat/ranged/RangedAttackBase.h"

namespace BW::GamePlay {

/// Splits the damage of one shot over a scatter, of which only the first pellet flies true.
class RangedRandomSpreadAttack : public RangedAttackBase {
public:
    /// Degrees to either side.
    static constexpr float PROJECTILE_ANGLE_SEED = 30;

private:
    void Shoot(float angle, bool costAmmo) override;
};

}  // namespace BW::GamePlay
