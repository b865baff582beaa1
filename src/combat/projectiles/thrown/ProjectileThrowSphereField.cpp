/*
 * Bursts a thrown shot into a field at a contact, and passes on the radius and times that it
 * holds. The base shows the impact first; then the explosion is armed, given its numbers and set
 * off, and the projectile is released.
 */
#include "combat/projectiles/thrown/ProjectileThrowSphereField.h"

#include "combat/explosions/SphereFieldExplosion.h"

namespace BW::GamePlay {

namespace {

/// What keeps a blast on the ground clear of it.
constexpr float kLift = 0.1f;

}  // namespace

REGISTER_COMPONENT(ProjectileThrowSphereField);

void ProjectileThrowSphereField::Describe(Fields<ProjectileThrowSphereField>& fields) {
    fields.Base<ProjectileThrow>();
    DescribeWarhead(fields, "m_SphereFieldPrefab");
    fields.Add("m_Duration", &ProjectileThrowSphereField::m_Duration);
    fields.Add("m_AoeRadius", &ProjectileThrowSphereField::m_AoeRadius);
    fields.Add("m_WarningDuration", &ProjectileThrowSphereField::m_WarningDuration);
}

// These numbers are read at the contact, so they must be set before it.
void ProjectileThrowSphereField::Init(float aoeRadius, float duration, float warningDuration) {
    m_AoeRadius = aoeRadius;
    m_Duration = duration;
    m_WarningDuration = warningDuration;
}

void ProjectileThrowSphereField::Collide(Vec3 contactPoint, Quat rotation, bool destruct) {
    ProjectileThrow::Collide(contactPoint, rotation, destruct);
    // An inactive projectile raises nothing, so a contact reported after its release adds no
    // second field.
    if (!Owner().IsActiveSelf()) return;

    if (const Ref<ExplosionController> explosion = Arm(*this, Owner().Position() + Math::kUp * kLift)) {
        // The numbers go in before SetOff, so that the field has them when it starts. An explosion
        // of another kind is set off without them.
        if (const auto field = explosion.As<SphereFieldExplosion>())
            field->Init(m_AoeRadius, m_Duration, m_WarningDuration);
        SetOff(*explosion);
    }
    // This is reached even when Arm yields no explosion, so the projectile ends at the contact
    // either way.
    Release();
}

void ProjectileThrowSphereField::OnValidate() {
    ProjectileThrow::OnValidate();
    ValidateWarhead();
}

}  // namespace BW::GamePlay
