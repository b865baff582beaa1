#pragma once

#include "combat/projectiles/ProjectileShot.h"

namespace BW::GamePlay {

/// Thrown on the arc that meets its target, and flown by gravity. It sticks in whatever it hits for 3 seconds.
class ProjectileThrowingSpike : public ProjectileShot {
public:
    static void Describe(Fields<ProjectileThrowingSpike>& fields);

    void Fire(Ref<SceneObject> root) override;
    void Release() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Collide(Vec3 /*contactPoint*/, Quat /*rotation*/, bool /*destruct*/) override {}

    /// Stays there, in the character when there is one.
    void Stick(Ref<SceneObject> character);
    void AimAt(Vec3 target);
};

}  // namespace BW::GamePlay
