#pragma once

#include "combat/projectiles/ProjectileBasic.h"
#include "combat/projectiles/Warhead.h"

namespace BW::GamePlay {

/// A straight shot that touches nothing itself, and leaves a trail of blasts on the ground below its way. Over a gap
/// it keeps to the last ground it saw.
class ProjectileContinuousExplosion : public ProjectileBasic, public Warhead {
public:
    ProjectileContinuousExplosion() : Warhead(ShakingIntensity::Light) {}

    static void Describe(Fields<ProjectileContinuousExplosion>& fields);

    void Init(Shared<ProjectileSettings> settings, Ref<CharacterBase> owner) override;
    void Fire(Ref<SceneObject> root) override;
    void OnTriggerEnter(Collider& /*other*/) override {}
    void OnCollisionEnter(const Collision& /*collision*/) override {}

private:
    void OnValidate() override;
    void OnUpdate() override;
    void Collide(Vec3 /*contactPoint*/, Quat /*rotation*/, bool /*destruct*/) override {}

    /// Seconds between blasts; 0 for none.
    float m_ExplosionInterval = 0;
    float m_ExplosionIntervalTemp = 0;
    /// The height of the last blast. It outlasts the flight.
    float m_Y = 0;
};

}  // namespace BW::GamePlay
