/*
 * Fires like the basic gun, but can drop the target position first. The reset has to precede the
 * base call, which builds the shot's settings from m_AimingSettings.
 */
#include "combat/ranged/RangedThrowTrajectoryAttack.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(RangedThrowTrajectoryAttack);

void RangedThrowTrajectoryAttack::Describe(Fields<RangedThrowTrajectoryAttack>& fields) {
    fields.Base<RangedBasicAttack>();
    fields.Add("m_IgnoreTargetPos", &RangedThrowTrajectoryAttack::m_IgnoreTargetPos);
}

void RangedThrowTrajectoryAttack::Shoot(float shootAngle, bool costAmmo) {
    if (m_IgnoreTargetPos) m_AimingSettings.targetPos.reset();
    RangedBasicAttack::Shoot(shootAngle, costAmmo);
}

}  // namespace BW::GamePlay
