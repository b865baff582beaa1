/*
 * Runs dash after dash in one coroutine until the magazine is empty or the target is gone or dead.
 * The destination is looked up again before each strike, and the owner's body is kinematic while a
 * slide runs.
 */
#include "combat/melee/MeleeDashMultiAttack.h"

#include "characters/base/CharacterBase.h"
#include "engine/physics/RigidBody.h"

namespace BW::GamePlay {

namespace {

// Seconds.
constexpr float kFirstFlashTime = 0.3f;
constexpr float kPause = 0.15f;
constexpr float kSlideTime = 0.3f;

}  // namespace

REGISTER_COMPONENT(MeleeDashMultiAttack);

Routine MeleeDashMultiAttack::IEDash() {
    for (bool first = true; m_Magazine > 0; first = false) {
        TakeWarningFX();
        FaceDestination();
        // Later rounds start with nothing left to wait for, so they go straight to the strike.
        for (float left = first ? m_AimingTime : 0; left > 0; left -= Time::Delta()) {
            co_await NextFrame();
            FaceDestination();
            ShowWarningFX(left);
        }
        co_await IEStrike(first ? kFirstFlashTime : kPause);

        const Ref<CharacterBase> target = m_Owner->CurTargetCharacter();
        if (!target || target->IsDead()) break;
    }
    m_IsAttacking = false;
}

void MeleeDashMultiAttack::FaceDestination() {
    GetDestination();
    m_Owner->LookAtTarget(m_Destination);
}

void MeleeDashMultiAttack::OnAttack() {
    Slide(kSlideTime).OnStart(Bind(this, [this] { SetKinematic(true); })).OnComplete(Bind(this, [this] {
        SetKinematic(false);
    }));
}

void MeleeDashMultiAttack::Abandon() {
    // Asked before the base class winds the attack down: a slide that is cut short can't count on
    // OnComplete to set the body back.
    if (m_Slide.IsRunning()) SetKinematic(false);
    MeleeDashAttack::Abandon();
}

void MeleeDashMultiAttack::SetKinematic(bool kinematic) {
    if (m_Owner && m_Owner->GetRigidBody()) m_Owner->GetRigidBody()->SetKinematic(kinematic);
}

}  // namespace BW::GamePlay
