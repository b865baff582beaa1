#pragma once

#include "combat/projectiles/Warhead.h"
#include "combat/projectiles/thrown/ProjectileThrow.h"

namespace BW::GamePlay {

/// Raises a SphereFieldExplosion at the first thing that it touches.
class ProjectileThrowSphereField : public ProjectileThrow, public Warhead {
public:
    ProjectileThrowSphereField() : Warhead(ShakingIntensity::Light) {}

    static void Describe(Fields<ProjectileThrowSphereField>& fields);

    using ProjectileThrow::Init;
    /// The field's numbers, in place of the template's. Times are seconds.
    void Init(float aoeRadius, float duration, float warningDuration);

private:
    void OnValidate() override;
    void Stop() override {}
    void Collide(Vec3 contactPoint, Quat rotation, bool destruct) override;

    float m_Duration = 5;
    float m_AoeRadius = 10;
    float m_WarningDuration = 1;
};

}  // namespace BW::GamePlay
