/*
 * Fires a single shot for one round, in place of the base's choice between row, fan and both.
 * CanAttack asks for a target, yet ShootNormal looks it up again, since it may be gone when the
 * clip strikes.
 */
#include "combat/ranged/PowerShootActtack.h"

#include "characters/base/CharacterBase.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(PowerShootActtack);

bool PowerShootActtack::CanAttack() {
    return RangedBasicAttack::CanAttack() && m_Owner->CurTarget();
}

float PowerShootActtack::GetAtkAngle() {
    return m_AimingSettings.fixedAngle.value_or(m_Owner->GetAtkAngle());
}

void PowerShootActtack::Shoot(float angle, bool costAmmo) {
    if (BeginShot()) ShootNormal(angle, costAmmo);
}

void PowerShootActtack::ShootNormal(float angle, bool costAmmo) {
    const Shared<ProjectileSettings> settings = MakeShotSettings();
    settings->ignoreDodge = true;
    settings->pierceObstacle = true;

    // The direction runs from the owner's position, not from the firing point. Without a target
    // the shot follows the given angle.
    const Ref<SceneObject> target = m_Owner->CurTarget();
    Launch(GetProjectilePrefab(), settings, GetFiringPoint(),
           target ? Math::LookRotation(target->Position() - m_Owner->Owner().Position()) : Math::FromYaw(angle));
    if (costAmmo) MinusAmmo(1);
}

}  // namespace BW::GamePlay
