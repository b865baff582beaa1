/*
 * Flies a spinning axe forward until it meets an obstacle, the ground or a character, where it
 * sticks for a while before it returns to the pool. Fire undoes what an earlier hit left behind,
 * so the same object can be thrown again. mCollided separates the two phases: once it is set,
 * movement, spin and further hits stop.
 */
#include "combat/projectiles/ProjectileAxe.h"

#include "battle/hub/PoolsManager.h"
#include "combat/damage/Sides.h"
#include "data/settings/GameSettings.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/effects/TrailRenderer.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(ProjectileAxe);

void ProjectileAxe::Describe(Fields<ProjectileAxe>& fields) {
    fields.Base<ProjectileBase>();
    fields.Add("mCollider", &ProjectileAxe::mCollider);
    fields.Add("mRigidbody", &ProjectileAxe::mRigidbody);
    fields.Add("mRotateSpeed", &ProjectileAxe::mRotateSpeed);
    fields.Add("mRotatableTran", &ProjectileAxe::mRotatableTran);
    fields.Add("mTrailRenderer", &ProjectileAxe::mTrailRenderer);
}

void ProjectileAxe::OnValidate() {
    if (!mCollider) mCollider = Owner().GetComponentInChildren<Collider>();
    if (!mRigidbody) mRigidbody = Owner().GetComponentInChildren<RigidBody>();
    if (!mTrailRenderer) mTrailRenderer = Owner().GetComponentInChildren<TrailRenderer>();
}

void ProjectileAxe::OnCreate() {
    if (!mCollider) return;
    mCollider->SetTrigger(true);
    // Chooses how the axe moves: by MoveForward in each update, or by the velocity that Fire gives
    // the body.
    mUseJob = mCollider->IsTrigger();
}

void ProjectileAxe::SetLayer(int layer, const std::string& tag) {
    ProjectileBase::SetLayer(layer, tag);
    if (mCollider) SetLayerAndTag(mCollider->Owner(), layer, tag);
}

void ProjectileAxe::Fire(Ref<SceneObject> /*root*/) {
    Owner().SetLocalScale(Vec3(1));
    // Collide left the body kinematic and the collider off, so a reused axe needs both restored
    // before it flies.
    if (mRigidbody) mRigidbody->SetKinematic(false);
    if (mCollider) mCollider->SetEnabled(true);
    mCollided = false;
    if (!mUseJob && mRigidbody) mRigidbody->SetVelocity(Owner().Forward() * MoveSpeed());
    if (mTrailRenderer) mTrailRenderer->SetEmitting(true);
    // Booked at the throw, so that an axe that meets nothing still comes back.
    if (const Ref<PoolsManager> pools = Pools()) pools->ReleaseProjectile(this, FLIGHT_DURATION, false);
}

void ProjectileAxe::OnUpdate() {
    if (mCollided) return;
    if (mUseJob) MoveForward();
    Spin();
}

void ProjectileAxe::Spin() {
    if (!mRotatableTran) return;
    const Vec3 turn = mRotateSpeed * GetSpeedMultiplier() * Time::Delta();
    // Multiplied on the right, the turn is about the part's own axes and adds to the rotation so
    // far.
    mRotatableTran->SetLocalRotation(mRotatableTran->LocalRotation() * Math::FromEuler(turn));
}

void ProjectileAxe::OnTriggerEnter(Collider& other) {
    // A contact before initialisation, or a second one after the axe has stuck, must not reach the
    // base class.
    if (!m_Initialized || mCollided) return;
    ProjectileBase::OnTriggerEnter(other);

    const std::string& tag = other.Owner().Tag();
    if (m_CollideWithObstacle && (tag == GameSettings::TagObstacle() || tag == GameSettings::TagGround())) {
        // No holder: the axe stays where it hit, under its present parent.
        Collide(nullptr);
    } else if (SideOf(other.Owner())) {
        // It sticks in the character's own object, and moves with it.
        const Ref<RigidBody> body = other.AttachedBody();
        Collide(body ? &body->Owner() : &other.Owner());
    }
}

void ProjectileAxe::Collide(Ref<SceneObject> holder) {
    mCollided = true;
    if (mRigidbody) {
        mRigidbody->SetVelocity({});
        mRigidbody->SetKinematic(true);
    }
    // A stuck axe must not go on touching others.
    if (mCollider) mCollider->SetEnabled(false);
    // Keeping the world pose stops the axe from jumping as it changes parent.
    if (holder) Owner().SetParent(holder, Keep::WorldPose);
    if (mTrailRenderer) mTrailRenderer->SetEmitting(false);
    // In place of the return after a throw that met nothing.
    if (const Ref<PoolsManager> pools = Pools()) pools->ReleaseProjectile(this, STUCK_DURATION, true);
}

void ProjectileAxe::Release() {
    if (mTrailRenderer) mTrailRenderer->SetEmitting(false);
    if (const Ref<PoolsManager> pools = Pools()) pools->ReleaseProjectile(this, 0, true);
}

void ProjectileAxe::OnDisable() {
    // Otherwise the old trail could still show when the axe is used again elsewhere.
    if (mTrailRenderer) mTrailRenderer->Clear();
}

}  // namespace BW::GamePlay
