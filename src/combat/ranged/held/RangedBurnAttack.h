#pragma once

#include "combat/ranged/RangedAttackBase.h"

namespace BW::GamePlay {

class FlameProjectileV2;

/// Sprays flame along its firing point, from the strike of its clip to the end.
class RangedBurnAttack : public RangedAttackBase {
public:
    void OnAttackEnd() override { Abandon(); }
    void CancelAttack() override;
    void Abandon() override;

private:
    void Shoot(float angle, bool costAmmo) override;

    /// Kept from cycle to cycle.
    Ref<FlameProjectileV2> mFlame;
};

}  // namespace BW::GamePlay
