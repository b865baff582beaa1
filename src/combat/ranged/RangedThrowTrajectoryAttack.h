#pragma once

#include "combat/ranged/RangedBasicAttack.h"

namespace BW::GamePlay {

/// Throws its shots to where the target stood.
class RangedThrowTrajectoryAttack : public RangedBasicAttack {
public:
    static void Describe(Fields<RangedThrowTrajectoryAttack>& fields);

private:
    void Shoot(float shootAngle, bool costAmmo) override;

    /// Throws along the aim instead, as far as the shot goes.
    bool m_IgnoreTargetPos = false;
};

}  // namespace BW::GamePlay
