/*
 * Keeps beams burning while the clip is paused at its strike. Shoot starts or reuses one beam for
 * each yaw and pauses the clip; OnUpdate then charges ammunition for the time held, and StopBeam
 * puts the beams out and lets the clip run on. m_Holding links the three: it is set once the beams
 * burn and cleared first in StopBeam.
 */
#include "combat/ranged/held/RangedBeamFocusAttack.h"

#include "characters/base/CharacterBase.h"
#include "characters/base/ICharacterAnimator.h"
#include "characters/weapons/WeaponLaserSight.h"
#include "combat/projectiles/held/ProjectileBeam.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(RangedBeamFocusAttack);

void RangedBeamFocusAttack::OnStart() {
    RangedFocusAttack::OnStart();
    if (m_SFXShoot) m_SFXShoot->SetLoop(true);
}

void RangedBeamFocusAttack::InitLasers() {
    RangedFocusAttack::InitLasers();
    if (mLaser) mLaser->SetRange(ShotRange());
}

void RangedBeamFocusAttack::Shoot(float angle, bool costAmmo) {
    if (!BeginShot()) return;
    const Shared<ProjectileSettings> settings = MakeShotSettings();
    const List<float> yaws = BuildRotations(angle);
    // The list grows but does not shrink, so a narrower volley leaves spare beams in it; StopBeam
    // goes through those too.
    if (m_Beams.size() < yaws.size()) m_Beams.resize(yaws.size());
    for (int i = 0; i < yaws.Count(); ++i) {
        Ref<ProjectileBeam>& beam = m_Beams[i];
        beam = Hold(beam, settings, GetFiringPoint()->Parent(), Math::FromYaw(yaws[i])).As<ProjectileBeam>();
        beam->SetLength(BeamLength());
        beam->Fire(GetFiringPoint());
    }
    m_Owner->AnimController()->PauseAttack(true);
    m_Holding = true;
    m_CostAmmo = costAmmo;
}

void RangedBeamFocusAttack::OnUpdate() {
    RangedFocusAttack::OnUpdate();
    if (!IsLive() || !m_Holding) return;
    if (m_Magazine <= 0 || !m_IsAttacking) {
        StopBeam();
    } else if (m_CostAmmo) {
        m_HoldTime += Time::Delta();
        // With 0.98 s owed and a frame of 0.03 s the sum is 1.01: one round goes and 0.01 s stays
        // owed.
        if (m_HoldTime <= 1) return;
        m_HoldTime -= 1;
        MinusAmmo(1);
    }
}

void RangedBeamFocusAttack::StopBeam() {
    // Several paths lead here, among them CancelAttack and Abandon. After the first, a call does
    // nothing until Shoot holds again.
    if (!std::exchange(m_Holding, false)) return;
    m_IsAttacking = false;
    if (m_Owner && m_Owner->AnimController()) m_Owner->AnimController()->PauseAttack(false);
    for (const Ref<ProjectileBeam>& beam : m_Beams) {
        if (beam) beam->Stop();
    }
    if (m_SFXShoot) m_SFXShoot->StopSFX();
}

void RangedBeamFocusAttack::CancelAttack() {
    // In this order: once the beam has stopped there is no cycle left to cancel.
    RangedFocusAttack::CancelAttack();
    StopBeam();
}

void RangedBeamFocusAttack::Abandon() {
    StopBeam();
    RangedFocusAttack::Abandon();
}

}  // namespace BW::GamePlay
