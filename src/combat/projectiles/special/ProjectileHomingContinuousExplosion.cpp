/*
 * Drops blasts at a fixed interval on the ground under a homing shot. Flight, targeting and the
 * end of the shot come from the base class, whose update runs first; the one here then counts down
 * to the next blast.
 */
#include "combat/projectiles/special/ProjectileHomingContinuousExplosion.h"

#include "combat/projectiles/Scenery.h"
#include "engine/physics/Collider.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(ProjectileHomingContinuousExplosion);

void ProjectileHomingContinuousExplosion::Describe(Fields<ProjectileHomingContinuousExplosion>& fields) {
    fields.Base<ProjectileHoming>();
    fields.Add("m_ExplosionInterval", &ProjectileHomingContinuousExplosion::m_ExplosionInterval);
    DescribeWarhead(fields);
}

void ProjectileHomingContinuousExplosion::Init(Shared<ProjectileSettings> settings, Ref<CharacterBase> owner) {
    ProjectileHoming::Init(std::move(settings), owner);
    if (mCollider) mCollider->SetEnabled(false);
}

void ProjectileHomingContinuousExplosion::Fire(Ref<SceneObject> root) {
    ProjectileHoming::Fire(root);
    // The first blast falls in the first frame.
    m_ExplosionIntervalTemp = kFirstBlastDelay;
}

void ProjectileHomingContinuousExplosion::OnUpdate() {
    ProjectileHoming::OnUpdate();
    // The base update can end the flight, so m_Firing is tested after it and not before.
    if (!m_Firing || m_ExplosionInterval <= 0 || m_ExplosionIntervalTemp <= 0) return;

    m_ExplosionIntervalTemp -= Time::Delta();
    if (m_ExplosionIntervalTemp > 0) return;
    // The countdown restarts from the full interval, before the ground is looked for. With 0.5
    // seconds, a blast that falls due over a gap is lost, and the next try comes 0.5 seconds
    // later.
    m_ExplosionIntervalTemp = m_ExplosionInterval;
    // Over a gap it drops nothing.
    if (const std::optional<float> ground = Scenery::GroundBelow(Owner().Position())) {
        Vec3 point = Owner().Position();
        point.y = *ground;
        if (const Ref<ExplosionController> explosion = Arm(*this, point)) SetOff(*explosion);
    }
}

void ProjectileHomingContinuousExplosion::OnValidate() {
    ProjectileHoming::OnValidate();
    ValidateWarhead();
}

}  // namespace BW::GamePlay
