/*
 * Fires one beam that the attack keeps and reuses from shot to shot. Shoot can pause the clip for
 * m_HoldDuration while the beam burns, and OnUpdate runs the timer that lets the clip go on. Init
 * and Refresh lengthen the reload by the same time. StopBeam ends the hold and the beam together.
 */
#include "combat/ranged/held/RangedBeamAttack.h"

#include "characters/base/CharacterBase.h"
#include "characters/base/ICharacterAnimator.h"
#include "characters/weapons/WeaponLaserSight.h"
#include "combat/projectiles/held/ProjectileBeam.h"
#include "framework/debug/Debug.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(RangedBeamAttack);

void RangedBeamAttack::Describe(Fields<RangedBeamAttack>& fields) {
    fields.Base<RangedAttackBase>();
    fields.Add("m_HoldDuration", &RangedBeamAttack::m_HoldDuration);
}

void RangedBeamAttack::Init(Ref<CharacterBase> controller, Shared<AttackSettings> settings) {
    RangedAttackBase::Init(controller, std::move(settings));
    // The pause makes the cycle longer, so the reload grows with it: a reloadTime of 2 and a hold
    // of 1.5 give 3.5 seconds.
    if (m_Initialized) m_Settings->reloadTime += m_HoldDuration;
}

void RangedBeamAttack::Refresh(Shared<AttackSettings> settings) {
    RangedAttackBase::Refresh(std::move(settings));
    // Refresh is handed settings of its own, so the hold time has to be added here as well.
    if (m_Initialized) m_Settings->reloadTime += m_HoldDuration;
}

void RangedBeamAttack::InitLasers() {
    RangedAttackBase::InitLasers();
    // The base shortens the sight to the attack range when there is a sensor. BeamLength reads the
    // sight, so without this line the beam would be cut short too.
    if (mLaser) mLaser->SetRange(ShotRange());
}

void RangedBeamAttack::Shoot(float /*angle*/, bool costAmmo) {
    if (!BeginShot()) return;
    if (m_HoldDuration > 0) HoldClip();
    if (!GetProjectilePrefab().As<ProjectileBeam>()) {
        Debug::LogError("The Laser isn't config correctly!");
        return;
    }

    const Ref<SceneObject> point = GetFiringPoint();
    m_Beam = Hold(m_Beam, MakeShotSettings(), point, point->Rotation()).As<ProjectileBeam>();
    m_Beam->SetLength(BeamLength());
    m_Beam->Fire(point);
    if (costAmmo) MinusAmmo(1);
}

void RangedBeamAttack::HoldClip() {
    const Ref<ICharacterAnimator> animator = m_Owner->AnimController();
    // Set before the timer starts, as this callback is what lets the paused clip go on.
    m_HoldLaserTimer.onFinished = Bind(animator, [animator] { animator->PauseAttack(false); });
    m_HoldLaserTimer.Start(m_HoldDuration);
    animator->PauseAttack(true);
}

void RangedBeamAttack::OnUpdate() {
    constexpr float kHeldAt = 0.1f;
    if (!m_Initialized) return;
    RangedAttackBase::OnUpdate();
    m_HoldLaserTimer.Update(Time::Delta());

    // An enemy keeps its beam on a fallen target.
    const Ref<CharacterBase> target = m_Owner->CurTargetCharacter();
    if (m_HoldLaserTimer.IsRunning() && m_Owner->CharType() == CharacterType::Enemy && target && target->IsDead()) {
        // Runs after the timer's update and holds the elapsed time at 0.1 seconds at most while
        // the target is dead. A hold that had reached 0.6 drops back to 0.1, and goes on from
        // there once the target is no longer a dead one.
        m_HoldLaserTimer.SetElapsedTime(std::min(m_HoldLaserTimer.GetElapsedTime(), kHeldAt));
    }
}

void RangedBeamAttack::CancelAttack() {
    RangedAttackBase::CancelAttack();
    StopBeam();
}

void RangedBeamAttack::StopBeam() {
    m_IsAttacking = false;
    // A hold that is cut short is finished, not just dropped, because the clip's release hangs on
    // the timer's onFinished.
    if (m_HoldLaserTimer.IsRunning()) m_HoldLaserTimer.Finish();
    if (m_Beam) m_Beam->Stop();
}

}  // namespace BW::GamePlay
