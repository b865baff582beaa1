/*
 * Throws a spike under gravity and leaves it stuck in what it hits. Fire readies the rigid body,
 * aims if the settings hold a target position, and sets the velocity; physics does the flying, and
 * the update only turns the spike along its path. A contact with scenery or a character leads to
 * Stick, which freezes it and returns it to the pool after a delay, while Release returns it
 * without one.
 */
#include "combat/projectiles/thrown/ProjectileThrowingSpike.h"

#include "battle/hub/PoolsManager.h"
#include "combat/damage/Sides.h"
#include "combat/projectiles/Scenery.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/effects/TrailRenderer.h"
#include "framework/math/TrajectoryHelper.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(ProjectileThrowingSpike);

namespace {

/// The throw is this much harder than the speed at which it was aimed.
constexpr float kLaunchFactor = 1.25f;
/// Seconds for which it stays stuck.
constexpr float kStuckTime = 3;
/// Units a second below which it keeps its heading.
constexpr float kTurningSpeed = 1;

}  // namespace

void ProjectileThrowingSpike::Describe(Fields<ProjectileThrowingSpike>& fields) {
    fields.Base<ProjectileShot>();
}

void ProjectileThrowingSpike::OnCreate() {
    ProjectileShot::OnCreate();
    if (mCollider) mCollider->SetTrigger(true);
}

void ProjectileThrowingSpike::Fire(Ref<SceneObject> /*root*/) {
    // An earlier flight may have ended in Stick, which leaves the body kinematic and the collider
    // off. Both are undone before the velocity is set, since a kinematic body would not fly by it.
    Owner().SetLocalScale(Vec3(1));
    mRigidbody->SetKinematic(false);
    mCollider->SetEnabled(true);
    m_InitialPosition = Owner().Position();
    m_Firing = true;

    if (const std::optional<Vec3> target = m_Settings->targetPos) AimAt(*target);
    // The velocity follows the forward axis, so aiming has to come first. A move speed of 10
    // launches it at 12.5.
    mRigidbody->SetVelocity(Owner().Forward() * MoveSpeed() * kLaunchFactor);
    StartTrail();
}

void ProjectileThrowingSpike::AimAt(Vec3 target) {
    SceneObject& self = Owner();
    const float speed = MoveSpeed();
    // The target is brought to the spike's own height, so a difference in height has no part in
    // the lead or the pitch.
    target.y = self.Position().y;
    const Vec3 targetVelocity = m_Settings->targetMoveSpeed.value_or(Vec3());
    const Vec3 intercept = TrajectoryHelper::CalcInterceptPos(self.Position(), Vec3(), speed, target, targetVelocity);
    const std::optional<float> pitch = TrajectoryHelper::CalcAngleOfElevation(self.Position(), intercept, speed,
                                                                              glm::length(Physics::kGravity), false);
    // Out of reach, it is thrown straight ahead.
    if (!pitch) return;

    // The look gives the yaw toward the meeting point. Its pitch is then replaced by that of the
    // arc, while yaw and roll are kept.
    self.SetRotation(Math::LookRotation(intercept - self.Position()));
    const Vec3 angles = self.EulerAngles();
    self.SetEulerAngles({*pitch, angles.y, angles.z});
}

void ProjectileThrowingSpike::OnUpdate() {
    // Near a standstill the direction of the velocity means little, and a zero vector has none. A
    // stuck spike is kinematic and so keeps the angle at which it hit.
    const Vec3 velocity = mRigidbody->Velocity();
    if (!mRigidbody->IsKinematic() && glm::length(velocity) > kTurningSpeed)
        Owner().SetRotation(Math::LookRotation(velocity));
}

void ProjectileThrowingSpike::OnTriggerEnter(Collider& other) {
    // Stick clears m_Firing, so the first contact that holds the spike is also the last one
    // handled.
    if (!m_Firing) return;
    // Past the shot's own handling, which would end it at the scenery: a spike sticks there instead.
    DamagerGeneric::OnTriggerEnter(other);  // NOLINT(bugprone-parent-virtual-call)
    if (m_CollideWithObstacle && Scenery::IsScenery(other.Owner())) {
        Stick(nullptr);
    } else if (SideOf(other.Owner())) {
        Stick(&other.Owner());
    }
}

void ProjectileThrowingSpike::Stick(Ref<SceneObject> character) {
    m_Firing = false;
    mRigidbody->SetVelocity({});
    mRigidbody->SetKinematic(true);
    mCollider->SetEnabled(false);
    // As a child of the character it moves along with it while it is stuck.
    if (character) Owner().SetParent(character);
    ShotEffects::SwitchTrail(mTrail, false);
    if (const Ref<PoolsManager> pools = Pools()) pools->ReleaseProjectile(this, kStuckTime, true);
}

void ProjectileThrowingSpike::Release() {
    m_Firing = false;
    ShotEffects::SwitchTrail(mTrail, false);
    if (const Ref<PoolsManager> pools = Pools()) pools->ReleaseProjectile(this, 0, true);
}

void ProjectileThrowingSpike::OnDisable() {
    ProjectileShot::OnDisable();
    // Old trail points would otherwise be joined to the start of the next flight by a streak.
    if (mTrail) mTrail->Clear();
}

}  // namespace BW::GamePlay
