/*
 * Drives idling, walking and flinching on the mixer shared with attacks. Move and GetHit give way
 * to a committed clip, and Move also waits for a flinch to end. OnEnable has to run before the
 * first Move, which reads the movement state it creates.
 */
#include "characters/animators/RobotBaseAnimator.h"

#include "battle/scenery/visibility/VisibleChecker.h"
#include "engine/animation/Mixer.h"
#include "framework/math/MathHelper.h"

namespace BW::GamePlay {

void RobotBaseAnimator::Describe(Fields<RobotBaseAnimator>& fields) {
    fields.Base<MixerAnimator>();
    fields.Add("m_BaseMoveSpeed", &RobotBaseAnimator::m_BaseMoveSpeed);
    fields.Add("m_VisibleChecker", &RobotBaseAnimator::m_VisibleChecker);
    fields.Add("m_MovementController", &RobotBaseAnimator::m_MovementController);
}

void RobotBaseAnimator::OnEnable() {
    // Move asks this state whether it is playing, even on its first call with speed 0.
    if (!m_MovementAnimState) m_MovementAnimState = m_Mixer->Play(GetMoveClip(), kFade);
    Idle();
}

void RobotBaseAnimator::OnStart() {
    if (!m_VisibleChecker) return;
    m_VisibleChecker->onBecameVisible = Bind(this, &RobotBaseAnimator::OnBecameVisible);
    m_VisibleChecker->onBecameInvisible = Bind(this, &RobotBaseAnimator::OnBecameInvisible);
}

void RobotBaseAnimator::OnBecameVisible() {
    m_Mixer->SetEnabled(true);
}

void RobotBaseAnimator::OnBecameInvisible() {
    if (!IsCommitted()) m_Mixer->SetEnabled(false);
}

void RobotBaseAnimator::OnLeaveState(int state) {
    if (state == GETHIT) m_GetHitDuration = 0;
    if (state == MOVE) m_MoveSpeed = 0;
}

void RobotBaseAnimator::CustomUpdate(float deltaTime) {
    if (m_GetHitDuration > 0) m_GetHitDuration -= deltaTime;
}

void RobotBaseAnimator::Idle() {
    m_Mixer->Play(GetIdleClip(), kFade);
    SetState(IDLE);
}

void RobotBaseAnimator::Move(float velocityZ) {
    if (IsCommitted() || m_AnimState == GETHIT) return;
    const float speed = MathHelper::Round(velocityZ, 1);
    // Speeds are compared after rounding, so 2.96 and 3.04 both count as 3.0 and do not restart
    // the gait.
    if (speed == m_MoveSpeed && m_MovementAnimState->IsPlaying()) return;

    const float pace = speed / m_BaseMoveSpeed;
    m_MovementAnimState = m_Mixer->Play(m_MovementController ? m_MovementController : GetMoveClip(), kFade);
    m_MovementAnimState->SetParameter("Speed", pace);
    SetState(MOVE);
    // At a base speed of 3, moving at 6 plays twice as fast; moving at 1.5 passes 0.5 to the blend
    // but still plays at 1.
    m_MovementAnimState->SetSpeed(std::max(1.0f, pace));
    // Stored after SetState, so that the reset in OnLeaveState cannot wipe it.
    m_MoveSpeed = speed;
}

void RobotBaseAnimator::GetHit() {
    if (m_GetHitDuration > 0 || IsCommitted()) return;
    const Ref<ClipState> state = m_Mixer->Restart(GetTakeDamageClip(), kFade);
    SetState(GETHIT);
    state->onEnd = Bind(this, &RobotBaseAnimator::Idle);
    // Half the clip: after a flinch of 0.8 seconds begins, further hits are ignored for 0.4, then
    // one may restart it.
    m_GetHitDuration = state->Length() / 2;
}

float RobotBaseAnimator::GetAnimationLength(const std::string& animName) const {
    const Asset<Clip> clip = GetAnimation(animName);
    return clip ? clip->Length() : 0;
}

}  // namespace BW::GamePlay
