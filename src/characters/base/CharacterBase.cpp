/*
 * Keeps the running state of a character: it measures velocity from positions, counts down the hit
 * timers, holds the target, and steers turning and the path agent. Attacks go to the
 * AttacksController, whose reload signal is passed on to the animator. Init must run before the
 * physics and frame updates do their work, and both stop once IsDead is true. The path agent
 * depends on a lock and on the battle running. Turns are either stepped by the caller or run as
 * tweens.
 */
#include "characters/base/CharacterBase.h"

#include "battle/flow/Battle.h"
#include "characters/base/ICharacterAnimator.h"
#include "combat/attacks/AttacksController.h"
#include "data/settings/GameSettings.h"
#include "engine/math/Random.h"
#include "engine/navigation/PathAgent.h"
#include "engine/navigation/Seeker.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace BW::GamePlay {

namespace {

constexpr int kKnockbackWindowFrames = 4;

}  // namespace

void CharacterBase::Describe(Fields<CharacterBase>& fields) {
    fields.Add("id", &CharacterBase::id);
    fields.Add("m_AtksController", &CharacterBase::m_AtksController);
    fields.Add("m_CharAnimator", &CharacterBase::m_CharAnimator);
    fields.Add("m_CharacterModel", &CharacterBase::m_CharacterModel);
    fields.Add("m_RigidBody", &CharacterBase::m_RigidBody);
    fields.Add("m_Collider", &CharacterBase::m_Collider);
    fields.Add("m_StandCollider", &CharacterBase::m_StandCollider);
    fields.Add("m_PathFinding", &CharacterBase::m_PathFinding);
    fields.Add("m_FlyingUnit", &CharacterBase::m_FlyingUnit);
    fields.Add("mDefaultLayer", &CharacterBase::mDefaultLayer);
    fields.Shorthand("defaultLayer", &CharacterBase::ReadDefaultLayer);
    fields.Add("m_Size", &CharacterBase::m_Size);
}

// Can run again on the same object, so it resets what earlier use may have left: a sunk model, the
// collision layer, the control and auto-look locks, and the knockback time. The target and
// m_LockTarget are not touched.
void CharacterBase::Init() {
    m_CharacterModel->SetLocalPosition({});
    EnableCollision(true);

    // Removing before adding keeps a second Init from subscribing the handlers twice, which would
    // run them twice for one signal.
    m_AtksController->onReload.Remove(this, &CharacterBase::OnAttackReload);
    m_AtksController->onReload.Add(this, &CharacterBase::OnAttackReload);
    m_AtksController->onOutOfAmmo.Remove(this, &CharacterBase::OnAtkOutOfAmmo);
    m_AtksController->onOutOfAmmo.Add(this, &CharacterBase::OnAtkOutOfAmmo);

    m_StopAutoLookingTarget = m_ControlLocked = false;
    m_Initialized = true;
    m_KnockbackDuration = 0;
}

bool CharacterBase::SetState(int state) {
    // The new state is stored before the event goes out, so a handler that reads CurState sees it.
    // Setting the present state again raises nothing.
    if (std::exchange(m_CurState, state) != state) onStateChanged.Raise(state);
    return true;
}

bool CharacterBase::IsBattleRunning() {
    const Ref<Battle> battle = Battle::Instance();
    return battle && battle->IsRunning();
}

// The frame

void CharacterBase::OnEnable() {
    // Without this, the first step after enabling would count a move made while disabled as
    // velocity.
    m_PrePosition = Owner().Position();
}

void CharacterBase::OnStart() {
    const Ref<Seeker> seeker = GetComponent<Seeker>();
    if (seeker && m_CharType != CharacterType::Player) {
        seeker->SetGraph(m_FlyingUnit ? "Flying AI Graph" : "Walking AI Graph");
    }
}

void CharacterBase::OnPhysicsStep() {
    // Returning here leaves m_CurVelocity at its last value, so a character that dies while moving
    // still reports that velocity.
    if (!m_Initialized || IsDead()) return;
    const Vec3 position = Owner().Position();
    // The exchange stores the new position and hands back the old one. A move of 0.1 in a step of
    // 0.02 seconds, for example, would give 5 units a second.
    m_CurVelocity = (position - std::exchange(m_PrePosition, position)) / Time::kPhysicsStep;
}

void CharacterBase::OnUpdate() {
    if (m_Initialized && !IsDead()) m_CharAnimator->CustomUpdate(Time::Delta());
}

void CharacterBase::OnLateUpdate() {
    if (m_KnockbackDuration > 0) m_KnockbackDuration -= Time::Delta();
    if (m_DodgeMoment > 0) m_DodgeMoment -= Time::Delta();
    // Frames are counted only while a push is stored. On the fourth late update the sum returns to
    // 0, and the next push opens a new window.
    if (m_KnockbackImplusedForce > 0 && ++m_KnockbackImulsedFrame == kKnockbackWindowFrames) {
        m_KnockbackImplusedForce = 0;
        m_KnockbackImulsedFrame = 0;
    }
}

// Attacking

bool CharacterBase::TriggerAttack(const AimingSettings& aim) {
    return m_AtksController->TriggerAttack(aim);
}

bool CharacterBase::ActiveMelee() const {
    return m_AtksController->ActiveMelee();
}

void CharacterBase::OnAttackReload(bool reloading, const MiscTimer&) {
    m_CharAnimator->InteruptAttack(reloading);
}

void CharacterBase::SetTarget(Ref<SceneObject> target) {
    if (target && target == m_CurTarget) return;
    // While the lock holds a living character, an empty target is refused as well. RemoveTarget
    // and SetTargetCharacter here do not look at the lock.
    if (m_LockTarget && m_CurTargetCharacter && !m_CurTargetCharacter->IsDead()) return;

    m_CurTarget = target;
    m_FoundTarget = static_cast<bool>(target);
    if (target) m_CurTargetCharacter = target->GetComponent<CharacterBase>();
}

void CharacterBase::SetTargetCharacter(Ref<CharacterBase> character) {
    m_CurTarget = character->Owner();
    m_CurTargetCharacter = character;
    m_FoundTarget = true;
}

void CharacterBase::RemoveTarget() {
    m_CurTarget = nullptr;
    m_CurTargetCharacter = nullptr;
    m_FoundTarget = false;
}

// Moving

bool CharacterBase::InsideArea(Vec3 bottomLeft, Vec3 topRight) const {
    const Vec3 position = Owner().Position();
    return position.x >= bottomLeft.x && position.x <= topRight.x && position.z >= bottomLeft.z &&
           position.z <= topRight.z;
}

void CharacterBase::LockControl(bool locked) {
    m_ControlLocked = locked;
    // The dead are left out so that idling does not cut into the death animation.
    if (locked && !IsDead()) m_CharAnimator->Idle();
}

void CharacterBase::LockPathFinding(bool locked) {
    m_PathfindingLocked = locked;
    // Unlocking starts the agent at once if a battle is running.
    if (m_PathFinding) m_PathFinding->SetEnabled(!locked && IsBattleRunning());
}

void CharacterBase::ActivePathfinding(bool active) {
    // A request made while locked is dropped, not remembered: unlocking later can start the agent
    // even if the last request was to stop it.
    if (m_PathFinding && !m_PathfindingLocked) m_PathFinding->SetEnabled(active && IsBattleRunning());
}

void CharacterBase::SetDestination(Vec3 position) {
    m_PathFinding->SetDestination(position);
}

bool CharacterBase::ReachDestination(Vec3 position, float offset) const {
    // The agent's own arrival counts too, even when the given position is not its destination.
    return glm::distance(Owner().Position(), position) < offset || m_PathFinding->ReachedDestination();
}

bool CharacterBase::ReachDestination(float offset) const {
    const PathAgent& agent = *m_PathFinding;
    // The length left along the path is used while there is one; otherwise the straight line to
    // the destination stands in.
    const float left = agent.IsEnabled() && agent.HasPath() ? agent.RemainingDistance()
                                                            : glm::distance(Owner().Position(), agent.Destination());
    // With an end distance of 0.5 and an offset of 1, 1.4 left counts as arrived and 1.6 does not.
    return left <= agent.EndReachedDistance() + offset;
}

// Turning

bool CharacterBase::TurnTowards(Vec3 destination, float degrees) {
    SceneObject& turned = RotatableTransform();
    const Vec3 direction = Math::Flat(destination - turned.Position());
    // Straight above or below the point there is no direction to turn to, so the previous answer
    // is repeated.
    if (Math::IsZero(direction)) return m_FacesDestination;

    const Quat wanted = Math::LookRotation(direction);
    const Quat rotation = Math::RotateTowards(turned.Rotation(), wanted, degrees);
    turned.SetRotation(rotation);
    // Yaw alone is compared, and exactly, so being merely close to the wanted yaw does not count
    // as facing.
    return m_FacesDestination = Math::ToEuler(rotation).y == Math::ToEuler(wanted).y;
}

bool CharacterBase::LookAtTargetFixed(Vec3 destination, float speed) {
    return TurnTowards(destination, speed * Time::kPhysicsStep);
}

void CharacterBase::LookAtTarget(Vec3 destination) {
    if (Math::Approximately(destination, Owner().Position())) return;
    // A smooth turn that is still running would otherwise go on and override this one.
    mRotateTweener.Kill();
    Owner().LookAt(destination);
}

void CharacterBase::LookAtSmooth(Vec3 destination, float duration, Action<> onComplete) {
    mRotateTweener.Kill();
    mRotateTweener = Tweens::LookAt(RotatableTransform(), destination, duration).SetUnscaled().OnComplete(onComplete);
}

void CharacterBase::RotateRandomly() {
    // The draws give 0 to 179 degrees and then a side, so the turn lies between -179 and 179
    // degrees from the present rotation.
    const int angle = Random::Range(0, 180);
    const int side = Random::Range(0, 2) == 0 ? -1 : 1;
    SceneObject& turned = RotatableTransform();
    turned.SetRotation(Math::FromYaw(static_cast<float>(angle * side)) * turned.Rotation());
}

void CharacterBase::RotateRandomlyAsync(Action<> onComplete, Tween& tween) {
    // Unlike in RotateRandomly, the yaw drawn here is absolute, from 0 to 359.
    RotateToAsync(Math::DirectionOfYaw(static_cast<float>(Random::Range(0, 360))), onComplete, tween);
}

void CharacterBase::RotateToAsync(Vec3 direction, Action<> onComplete, Tween& tween) {
    constexpr float kSecondsPerDegree = 0.03f;
    const auto turn = [this, direction](float share) {
        SceneObject& turned = RotatableTransform();
        // Each step starts from the present rotation and not from the first one, so the turn runs
        // ahead of a linear one; a share of 1 lands on the direction.
        turned.SetRotation(Math::Slerp(turned.Rotation(), Math::LookRotation(direction), share));
    };
    tween.Kill();
    // The time grows with the angle: 90 degrees take 2.7 seconds.
    tween = Tweens::Progress(this, Math::Angle(Owner().Forward(), direction) * kSecondsPerDegree, turn)
                .OnComplete(onComplete);
}

void CharacterBase::RotateToAsync(float angle, Action<> onComplete, Tween& tween) {
    constexpr float kDegreesPerSecond = 200;
    const auto setYaw = [this](float yaw) {
        // Pitch and roll are read anew at each step, so changes made to them during the turn
        // survive.
        const Vec3 angles = RotatableTransform().EulerAngles();
        RotatableTransform().SetEulerAngles({angles.x, yaw, angles.z});
    };
    tween.Kill();
    // A target yaw above 180 is replaced by its negative equivalent: 270 becomes -90.
    tween = Tweens::Value<float>(this, RotatableTransform().Yaw(), angle > 180 ? angle - 360 : angle,
                                 std::abs(angle) / kDegreesPerSecond, setYaw)
                .OnComplete(onComplete);
}

// The body

void CharacterBase::EnableCollision(bool enabled) {
    // The collider stays enabled and only its object's layer changes, so turning collision back on
    // means restoring mDefaultLayer.
    m_Collider->Owner().SetLayer(enabled ? mDefaultLayer : GameSettings::LayerStand());
}

void CharacterBase::EnableStandCollider(bool enabled) {
    m_StandCollider->Owner().SetLayer(enabled ? GameSettings::LayerStand() : 0);
}

void CharacterBase::GetColliderSize(Vec2& size, Vec3& center) const {
    size = {};
    if (const auto sphere = m_Collider.As<SphereCollider>()) size = Vec2(sphere->Radius());
    if (const auto capsule = m_Collider.As<CapsuleCollider>()) size = Vec2(capsule->Radius());
    if (const auto box = m_Collider.As<BoxCollider>()) size = Vec2(box->Size()) / 2.0f;
    // A collider of another shape leaves the size at zero, and the center is then zero too. A box
    // of 2 by 3 by 5 gives 1 and 1.5, as its depth is dropped.
    center = size == Vec2() ? Vec3() : m_Collider->Center();
}

Tween CharacterBase::DrownBody(float delay, float duration, float depth) {
    // The end height is fixed at the call, before the delay: from 0 with a depth of 2 the model
    // sinks to -2. Init puts it back.
    return Tweens::LocalY(*m_CharacterModel, m_CharacterModel->LocalPosition().y - depth, duration)
        .SetDelay(delay)
        .SetId(m_CharacterModel->InstanceId());
}

}  // namespace BW::GamePlay
