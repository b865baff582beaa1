// PlayerController: walking and teleporting.

#include "characters/base/AnimationEventsListener.h"
#include "characters/base/ICharacterAnimator.h"
#include "characters/hero/PlayerAIPath.h"
#include "characters/hero/PlayerController.h"
#include "data/settings/GameSettings.h"
#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/SfxIDs.h"
#include "framework/scene/TransformExtension.h"

namespace BW::GamePlay {

// Move turns the hero towards its path and steps along it. Turning to the target must come after
// that, or the step would lead towards the target instead.
void PlayerController::MoveByDragging(Vec3 direction) {
    SetMoving(CanAct() && Move(direction.x, direction.y));
    if (m_IsMoving && CanAttackWhileMoving() && ShouldFaceTarget()) LookAtTargetFixed(m_CurTarget->Position(), 0);
}

bool PlayerController::Move(float x, float y) {
    const Vec3 stick(x, 0, y);
    if (Math::IsZero(stick) || m_ControlLocked) return false;
    // The stick is relative to the camera, so its angle is added to the camera's yaw. The rotation
    // is set first because the step below follows Forward.
    Owner().SetRotation(Math::FromYaw(Camera::Main()->Owner().Yaw() + Math::YawOf(stick)));
    // Only the stick's direction counts: a slight push walks at full speed. At a speed of 5 and a
    // step of 0.02 seconds, this is 0.1 metres.
    m_RigidBody->MovePosition(m_RigidBody->Position() + Owner().Forward() * GetMoveSpeed() * Time::kPhysicsStep);
    return true;
}

void PlayerController::SetMoving(bool moving) {
    // Breaks off the attack pose once, as the walk begins, for a hero that cannot fire on the
    // move. It needs the old m_IsMoving, so it comes before the assignment.
    if (moving && !m_IsMoving && !CanAttackWhileMoving()) m_CharAnimator->Idle();
    m_IsMoving = moving;
}

bool PlayerController::CanAttackWhileMoving() const {
    return GameSettings::AttackWhileMoving() || m_WeaponStats->movingAttack > 0 || m_Stats->movingAttack > 0;
}

bool PlayerController::LookAtTargetFixed(Vec3 destination, float) {
    TransformExtension::LookAtDirection(RotatableTransform(), destination - Owner().Position());
    return true;
}

void PlayerController::UpdateMovementAnimation() {
    // Turns the world velocity into the hero's own axes, so that walking one way while facing a
    // target elsewhere plays as a sidestep or a walk backwards. Standing still gives zero,
    // whatever velocity is left.
    const Vec3 local = m_IsMoving ? glm::inverse(Owner().Rotation()) * m_CurVelocity : Vec3();
    m_CharAnimator->Move(Vec2(local.x, local.z));
}

void PlayerController::AutoMoveTo(Vec3 destination, float moveSpeedMultiplier, Action<> onFinished) {
    m_IsMoving = true;
    // The path finder must be a PlayerAIPath. It is enabled for this walk only and switched off on
    // arrival.
    PlayerAIPath& agent = *m_PathFinding.As<PlayerAIPath>();
    agent.SetEnabled(true);
    agent.SetStopped(false);
    agent.SetMaxSpeed(GetMoveSpeed() * moveSpeedMultiplier);
    agent.SetDestination(destination);
    // onFinished comes last so that it may start another walk; otherwise the lines before it would
    // stop that one at once.
    agent.onDestinationReached = Bind(this, [this, onFinished] {
        m_IsMoving = false;
        m_PathFinding->SetStopped(true);
        m_PathFinding->SetEnabled(false);
        onFinished();
    });
}

void PlayerController::TeleportIn(Vec3 position, Action<> onIn, Action<> onFinished) {
    RemoveTarget();
    Owner().SetPosition(position);
    m_TeleportAnimation->Play("TeleportIn");
    m_AnimationListener->callback.Set(Bind(this, [=, this](const std::string& event) {
        if (event == "end") onFinished();
        if (event != "land") return;
        AudioManager::Instance()->PlaySFX(SfxIDs::BLAST_01);
        // Put back on the exact spot before onIn runs, in case the hero has drifted since the
        // start.
        Owner().SetPosition(position);
        onIn();
    }));
    // An older pin waits on the same animation name, so it would go on dragging the hero back to
    // the earlier position.
    m_TeleportPin.Stop();
    m_TeleportPin = StartRoutine(IEPinWhileTeleporting(position));
}

// The ground only rises under it once it has landed.
Routine PlayerController::IEPinWhileTeleporting(Vec3 position) {
    // Gives the animator a frame to start, since the loop would end at once if the animation did
    // not count as playing yet.
    co_await NextFrame();
    while (m_TeleportAnimation->IsPlaying("TeleportIn")) {
        Owner().SetPosition(position);
        // Without this, falling speed would build up while the hero is held in place.
        m_RigidBody->SetVelocity({});
        co_await NextFrame();
    }
}

void PlayerController::TeleportOut(Action<> onOut, Action<> onFinished) {
    RemoveTarget();
    m_TeleportAnimation->Play("TeleportOut");
    // Replaces the callback that TeleportIn may have set, so an arrival cut short by a departure
    // no longer reports.
    m_AnimationListener->callback.Set([=](const std::string& event) {
        if (event == "end") onFinished();
        if (event != "jump") return;
        AudioManager::Instance()->PlaySFX(SfxIDs::AREA_TRANSITION_OUT);
        onOut();
    });
}

}  // namespace BW::GamePlay
