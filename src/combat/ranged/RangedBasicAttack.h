#pragma once

#include "combat/ranged/RangedAttackBase.h"

namespace BW::GamePlay {

/// The ordinary gun. Its settings decide between a row, a fan and both.
class RangedBasicAttack : public RangedAttackBase {
protected:
    void Shoot(float shootAngle, bool costAmmo) override;
};

/// The same gun, on a sentry.
class RangedSentryBasicAttack : public RangedBasicAttack {};

}  // namespace BW::GamePlay
