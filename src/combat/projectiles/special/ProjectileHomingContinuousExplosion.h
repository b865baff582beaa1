#pragma once

#include "combat/projectiles/Warhead.h"
#include "combat/projectiles/special/ProjectileHoming.h"

namespace BW::GamePlay {

/// A homing shot that touches nothing itself, and leaves a trail of blasts on the ground below it.
class ProjectileHomingContinuousExplosion : public ProjectileHoming, public Warhead {
public:
    ProjectileHomingContinuousExplosion() : Warhead(ShakingIntensity::Light) {}

    static void Describe(Fields<ProjectileHomingContinuousExplosion>& fields);

    void Init(Shared<ProjectileSettings> settings, Ref<CharacterBase> owner) override;
    void Fire(Ref<SceneObject> root) override;

private:
    void OnValidate() override;
    void OnUpdate() override;

    /// Seconds between blasts; 0 for none.
    float m_ExplosionInterval = 0;
    float m_ExplosionIntervalTemp = 0;
};

}  // namespace BW::GamePlay
