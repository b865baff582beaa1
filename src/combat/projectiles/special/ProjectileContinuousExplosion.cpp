/*
 * Flies as a basic shot and sets off a blast below itself each time a countdown runs out. Fire
 * starts the countdown, and OnUpdate restarts it with the set interval.
 */
#include "combat/projectiles/special/ProjectileContinuousExplosion.h"

#include "combat/projectiles/Scenery.h"
#include "engine/physics/Collider.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(ProjectileContinuousExplosion);

void ProjectileContinuousExplosion::Describe(Fields<ProjectileContinuousExplosion>& fields) {
    fields.Base<ProjectileBasic>();
    fields.Add("m_ExplosionInterval", &ProjectileContinuousExplosion::m_ExplosionInterval);
    DescribeWarhead(fields);
}

void ProjectileContinuousExplosion::Init(Shared<ProjectileSettings> settings, Ref<CharacterBase> owner) {
    ProjectileBasic::Init(std::move(settings), owner);
    if (mCollider) mCollider->SetEnabled(false);
}

void ProjectileContinuousExplosion::Fire(Ref<SceneObject> root) {
    ProjectileBasic::Fire(root);
    // Must be above 0, as OnUpdate takes a countdown at 0 or below as switched off.
    m_ExplosionIntervalTemp = kFirstBlastDelay;
}

void ProjectileContinuousExplosion::OnUpdate() {
    ProjectileBasic::OnUpdate();
    if (!m_Firing || m_ExplosionInterval <= 0 || m_ExplosionIntervalTemp <= 0) return;

    m_ExplosionIntervalTemp -= Time::Delta();
    if (m_ExplosionIntervalTemp > 0) return;
    // The overshoot is dropped, and a frame makes at most one blast: an interval of 0.1 s at 0.04
    // s a frame gives one every 0.12 s.
    m_ExplosionIntervalTemp = m_ExplosionInterval;
    if (const std::optional<float> ground = Scenery::GroundBelow(Owner().Position())) m_Y = *ground;

    Vec3 point = Owner().Position();
    point.y = m_Y;
    // If Arm yields nothing, this blast is left out and the countdown goes on.
    if (const Ref<ExplosionController> explosion = Arm(*this, point)) SetOff(*explosion);
}

void ProjectileContinuousExplosion::OnValidate() {
    ProjectileBasic::OnValidate();
    ValidateWarhead();
}

}  // namespace BW::GamePlay
