/*
 * Chooses the volley by two settings. With projectileSpread 3, a projectileParallel of 0 gives a
 * fan of three, and 1 gives a row of two plus a fan of two.
 */
#include "combat/ranged/RangedBasicAttack.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(RangedBasicAttack);
REGISTER_COMPONENT(RangedSentryBasicAttack);

void RangedBasicAttack::Shoot(float shootAngle, bool costAmmo) {
    if (!BeginShot()) return;
    if (m_Settings->projectileSpread < 2) {
        ShootNormal(shootAngle, costAmmo);
    } else if (m_Settings->projectileParallel < 1) {
        ShootSpread(shootAngle, m_SpreadAngle, costAmmo);
    } else {
        ShootHybrid(shootAngle, m_SpreadAngle, costAmmo);
    }
}

}  // namespace BW::GamePlay
