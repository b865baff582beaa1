#pragma once

#include "combat/ranged/RangedBasicAttack.h"

namespace BW::GamePlay {

/// One heavy shot, straight at the target, that neither a wall nor a dodge stops.
class PowerShootActtack : public RangedBasicAttack {
public:
    bool CanAttack() override;
    float GetAtkAngle() override;

private:
    void Shoot(float angle, bool costAmmo) override;
    void ShootNormal(float angle, bool costAmmo) override;
};

}  // namespace BW::GamePlay
