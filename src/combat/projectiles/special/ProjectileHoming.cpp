/*
 * Flies a shot along its own heading and bends that heading a little toward its target in each
 * frame. Fire picks the target and starts the clock. While the shot is firing, each update checks
 * time and range, looks for a new target if the old one has gone inactive, and only then moves and
 * steers.
 */
#include "combat/projectiles/special/ProjectileHoming.h"

#include "combat/projectiles/Scenery.h"
#include "combat/projectiles/ShotTargets.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(ProjectileHoming);

void ProjectileHoming::Describe(Fields<ProjectileHoming>& fields) {
    fields.Base<ProjectileShot>();
    fields.Add("m_LifeTime", &ProjectileHoming::m_LifeTime);
    fields.Add("m_Clamp", &ProjectileHoming::m_Clamp);
}

void ProjectileHoming::Fire(Ref<SceneObject> root) {
    ProjectileShot::Fire(root);
    m_LifeTimeTemp = m_LifeTime;
    SearchNewTarget();
    if (!m_Target) SelfDestruct();
}

void ProjectileHoming::SearchNewTarget() {
    if (const Ref<SceneObject> target = FindTargetFor(*this)) m_Target = target;
}

void ProjectileHoming::OnUpdate() {
    if (!m_Firing) return;

    m_LifeTimeTemp -= Time::Delta();
    if (m_LifeTimeTemp < 0 || Travelled() >= m_Settings->maxRange) return SelfDestruct();
    if (!HasTarget()) {
        SearchNewTarget();
        if (!HasTarget()) return SelfDestruct();
    }

    MoveForward();
    Steer();
}

void ProjectileHoming::Steer() {
    // It keeps to the height at which it was fired, whatever the target's.
    SceneObject& self = Owner();
    Vec3 aim = m_Target->Position();
    aim.y = m_InitialPosition.y;
    const Quat wanted = Math::LookRotation(aim - self.Position());
    // The turn slows as it lines up, since each step takes a share of what is left: with a clamp
    // of 1 and a frame of 0.02 seconds, 2 percent of it.
    self.SetRotation(Math::Slerp(self.Rotation(), wanted, Time::Delta() * m_Clamp));
}

bool ProjectileHoming::IsStoppedBy(const SceneObject& other) const {
    return m_CollideWithObstacle && Scenery::IsScenery(other);
}

void ProjectileHoming::Ricochet() {
    Weaken();
    SearchNewTarget();
}

}  // namespace BW::GamePlay
