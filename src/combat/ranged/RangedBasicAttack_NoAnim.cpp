/*
 * Replaces the clip's strikes with a countdown in OnUpdate: at 4 attacks per second, a shot leaves
 * every 0.25 seconds until the magazine is empty.
 */
#include "combat/ranged/RangedBasicAttack_NoAnim.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(RangedBasicAttack_NoAnim);

void RangedBasicAttack_NoAnim::OnUpdate() {
    RangedBasicAttack::OnUpdate();
    if (!IsLive() || !m_IsAttacking) return;

    m_AttackCooldown -= Time::Delta();
    if (m_AttackCooldown > 0) return;
    Shoot(Owner().Yaw(), true);
    m_AttackCooldown = 1 / m_Settings->atksPerSecond;
    if (m_Magazine <= 0) m_IsAttacking = false;
}

}  // namespace BW::GamePlay
