/*
 * Sends a shot off on a lob and leaves the outcome to the derived class. Fire resets the state of
 * the flight itself, without the base's Fire, and then hands the motion to the lob together with a
 * callback that leads to Stop.
 */
#include "combat/projectiles/thrown/ProjectileThrow.h"

#include "combat/projectiles/Scenery.h"
#include "engine/physics/Collider.h"

namespace BW::GamePlay {

void ProjectileThrow::Describe(Fields<ProjectileThrow>& fields) {
    fields.Base<ProjectileShot>();
    DescribeLob(fields);
    fields.Add("m_AimToTargetPosition", &ProjectileThrow::m_AimToTargetPosition);
}

void ProjectileThrow::Fire(Ref<SceneObject> /*root*/) {
    StartTrail();
    m_PiercingCount = m_RicochetCount = 0;
    m_InitialPosition = Owner().Position();
    m_Firing = true;
    StartLob(*this, m_AimToTargetPosition, Bind(this, [this] { Stop(); }));
}

void ProjectileThrow::Release() {
    // A contact and the landing may both ask for a release; on an inactive projectile the call
    // does nothing.
    if (!Owner().IsActiveSelf()) return;
    ProjectileShot::Release();
}

bool ProjectileThrow::IsStoppedBy(const SceneObject& other) const {
    return m_CollideWithObstacle && Scenery::IsScenery(other);
}

void ProjectileThrow::Collide(Vec3 contactPoint, Quat rotation, bool /*destruct*/) {
    ShotEffects::ShowImpact(mFxImpact, contactPoint, rotation);
}

void ProjectileThrow::OnValidate() {
    ProjectileShot::OnValidate();
    // A collider that is already assigned is kept. As a trigger it reports contacts without being
    // pushed off its arc by them.
    if (!mCollider) mCollider = Owner().GetComponentInChildren<Collider>();
    if (mCollider) mCollider->SetTrigger(true);
}

void ProjectileThrow::OnDisable() {
    ProjectileShot::OnDisable();
    // Back in the pool it must neither move nor land.
    CancelLob();
}

}  // namespace BW::GamePlay
