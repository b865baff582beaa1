/*
 * Puts an aiming phase between the trigger and the shot. TriggerAttack pauses the clip, locks the
 * target and starts a timer that OnUpdate advances; at its end FinishAim opens the gate
 * m_AimingFinish, and Continue lets the clip go on to OnAttack. OnMoving and Abandon leave an aim
 * early through the same Continue, so that sight, sound, clip and lock are released together.
 */
#include "combat/ranged/held/RangedFocusAttack.h"

#include "characters/base/CharacterBase.h"
#include "characters/base/ICharacterAnimator.h"
#include "characters/weapons/WeaponLaserSight.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(RangedFocusAttack);

void RangedFocusAttack::Describe(Fields<RangedFocusAttack>& fields) {
    fields.Base<RangedAttackBase>();
    fields.Add("m_AimingSFX", &RangedFocusAttack::m_AimingSFX);
    fields.Add("mAimingDuration", &RangedFocusAttack::mAimingDuration);
}

void RangedFocusAttack::OnStart() {
    if (m_AimingSFX) m_AimingSFX->SetLoop(true);
}

void RangedFocusAttack::OnUpdate() {
    RangedAttackBase::OnUpdate();
    if (!IsLive() || !m_IsAttacking) return;
    m_AimingTimer.Update(Time::Delta());
    DrawLasers();
}

bool RangedFocusAttack::TriggerAttack(const AimingSettings& aim) {
    if (m_Moving || !RangedAttackBase::TriggerAttack(aim)) return false;

    // From 0.3 s, an increase of 50 leaves 0.15 s. From 100 up nothing is left, and the clip runs
    // straight to its shot without a sight.
    const float aimingTime = mAimingDuration * (1 - m_Settings->animationSpeedInc / 100);
    m_AimingFinish = aimingTime <= 0;
    if (m_AimingFinish) return true;

    m_Owner->AnimController()->PauseAttack(true);
    m_Owner->SetLockTarget(true);
    ShowLasers(true);
    m_AimingTimer.onFinished = Bind(this, &RangedFocusAttack::FinishAim);
    m_AimingTimer.Start(aimingTime);
    DrawLasers();
    return true;
}

void RangedFocusAttack::FinishAim() {
    // Set before the clip resumes, because OnAttack drops the strike while this is false.
    m_AimingFinish = true;
    Continue();
}

void RangedFocusAttack::Continue() {
    m_AimingTimer.Stop();
    // Comes before the owner check, so that sight and sound stop even when the owner is gone.
    ShowLasers(false);
    if (!m_Owner) return;
    if (m_Owner->AnimController()) m_Owner->AnimController()->PauseAttack(false);
    m_Owner->SetLockTarget(false);
}

void RangedFocusAttack::OnMoving(bool moving) {
    m_Moving = moving;
    if (!moving) return;
    // Cleared even when no aim is running: RangedBeamFocusAttack watches it and ends its beam.
    m_IsAttacking = false;
    if (!IsAiming()) return;
    m_Owner->AnimController()->InteruptAttack(true);
    Continue();
}

void RangedFocusAttack::OnAttack() {
    if (m_AimingFinish) RangedAttackBase::OnAttack();
}

void RangedFocusAttack::Shoot(float angle, bool costAmmo) {
    if (!BeginShot()) return;
    if (m_Settings->projectileSpread < 2) {
        ShootNormal(angle, costAmmo);
    } else {
        ShootSpread(angle, m_SpreadAngle, costAmmo);
    }
}

// Abandon is virtual, so the end of the clip also stops the beams of a RangedBeamFocusAttack.
void RangedFocusAttack::OnAttackEnd() {
    // A skill may cut the clip short in mid-aim, which must not leave the sight on and the target locked.
    Abandon();
}

void RangedFocusAttack::CancelAttack() {
    if (IsAiming()) m_AimingTimer.Finish();
    RangedAttackBase::CancelAttack();
}

void RangedFocusAttack::Abandon() {
    if (IsAiming()) Continue();
    // Shuts the gate again, so that a strike without a new trigger fires nothing.
    m_AimingFinish = false;
    RangedAttackBase::Abandon();
}

List<Ref<WeaponLaserSight>> RangedFocusAttack::Lasers() const {
    return {mLaser};
}

void RangedFocusAttack::ShowLasers(bool enable) {
    for (const Ref<WeaponLaserSight>& laser : Lasers()) {
        if (laser) laser->Active(enable);
    }
    if (!m_AimingSFX) return;
    if (enable && mLaser) {
        m_AimingSFX->PlaySFX();
    } else {
        m_AimingSFX->StopSFX();
    }
}

void RangedFocusAttack::DrawLasers() {
    if (!IsAiming()) return;
    for (const Ref<WeaponLaserSight>& laser : Lasers()) {
        // The factor grows from 0 towards 1: with 0.1 s left of 0.4 s it is 0.75. TriggerAttack
        // starts the timer with a time above zero, which keeps the division valid.
        if (laser) laser->LerpLaserWidth(1 - m_AimingTimer.RemainTime() / m_AimingTimer.timeTarget);
    }
}

}  // namespace BW::GamePlay
