#include "combat/projectiles/thrown/ProjectileThrowExplosion.h"

namespace BW::GamePlay {

namespace {

/// What keeps a blast on the ground clear of it.
constexpr float kLift = 0.1f;

}  // namespace

REGISTER_COMPONENT(ProjectileThrowExplosion);

void ProjectileThrowExplosion::Describe(Fields<ProjectileThrowExplosion>& fields) {
    fields.Base<ProjectileThrow>();
    DescribeWarhead(fields);
}

void ProjectileThrowExplosion::Fire(Ref<SceneObject> root) {
    m_TempCooldown = 0;
    ProjectileThrow::Fire(root);
}

void ProjectileThrowExplosion::OnUpdate() {
    if (m_TempCooldown <= 0) return;
    m_TempCooldown -= Time::Delta();
    // A fuse that burns down to exactly nothing goes off too.
    if (m_TempCooldown <= 0) Explode();
}

void ProjectileThrowExplosion::Collide(Vec3 contactPoint, Quat rotation, bool destruct) {
    ProjectileThrow::Collide(contactPoint, rotation, destruct);
    Explode();
}

void ProjectileThrowExplosion::Explode() {
    m_TempCooldown = 0;
    if (!Owner().IsActiveSelf()) return;
    if (const Ref<ExplosionController> explosion = Arm(*this, Owner().Position() + Math::kUp * kLift))
        SetOff(*explosion);
    Release();
}

void ProjectileThrowExplosion::OnValidate() {
    ProjectileThrow::OnValidate();
    ValidateWarhead();
}

}  // namespace BW::GamePlay
