#pragma once

#include "combat/projectiles/Warhead.h"
#include "combat/projectiles/thrown/ProjectileThrow.h"

namespace BW::GamePlay {

/// A grenade: it blows up at the first thing that it touches, or when its fuse has burnt down after landing.
class ProjectileThrowExplosion : public ProjectileThrow, public Warhead {
public:
    /// Seconds from landing to the blast.
    static constexpr float kFuse = 3;

    ProjectileThrowExplosion() : Warhead(ShakingIntensity::Medium) {}

    static void Describe(Fields<ProjectileThrowExplosion>& fields);

    void Fire(Ref<SceneObject> root) override;

private:
    void OnValidate() override;
    void OnUpdate() override;
    void Stop() override { m_TempCooldown = kFuse; }
    void Collide(Vec3 contactPoint, Quat rotation, bool destruct) override;
    void Explode();

    /// Seconds left on the fuse; 0 while none burns.
    float m_TempCooldown = 0;
};

}  // namespace BW::GamePlay
