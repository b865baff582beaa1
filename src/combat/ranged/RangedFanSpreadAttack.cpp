/*
 * Fires a fan for one round, with at least one shot. Three shots fly at -9, 0 and 9 degrees, each
 * with a third of the damage and knockback.
 */
#include "combat/ranged/RangedFanSpreadAttack.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(RangedFanSpreadAttack);

void RangedFanSpreadAttack::Shoot(float angle, bool costAmmo) {
    if (!BeginShot()) return;
    const int count = std::max(m_Settings->projectileSpread, 1);
    for (int i = 0; i < count; ++i) {
        Launch(GetProjectilePrefab(), MakeSplitSettings(count), GetFiringPoint(),
               Math::FromYaw(FanYaw(angle, SPREAD_ANGLE, count, i)), i);
    }
    if (costAmmo) MinusAmmo(1);
}

}  // namespace BW::GamePlay
