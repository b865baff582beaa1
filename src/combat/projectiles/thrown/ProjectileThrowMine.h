#pragma once

#include "combat/projectiles/Warhead.h"
#include "combat/projectiles/thrown/ProjectileThrow.h"

namespace Engine {
class Animator;
}

namespace BW::GamePlay {

/// Lands and lies in wait. It goes off when one of the other side comes within a unit, or when it has waited long
/// enough. With an animator it first plays "Trigger", whose event "active" sets it off.
class ProjectileThrowMine : public ProjectileThrow, public Warhead {
public:
    ProjectileThrowMine() : Warhead(ShakingIntensity::Medium) {}

    static void Describe(Fields<ProjectileThrowMine>& fields);

    void Init(Shared<ProjectileSettings> settings, Ref<CharacterBase> owner) override;
    void Fire(Ref<SceneObject> root) override;
    /// Receives the clip's events.
    void Callback(const std::string& event);

private:
    void OnValidate() override;
    void Stop() override { StartRoutine(IEWatch()); }
    void CollideCharacter(Ref<SceneObject> /*targetHit*/, Vec3 /*damagedPos*/, CharacterType /*type*/) override {}
    void Collide(Vec3 /*contactPoint*/, Quat /*rotation*/, bool /*destruct*/) override {}

    Routine IEWatch();
    bool SeesTarget() const;
    void GoOff();
    void Explode();

    /// Seconds between looks round.
    float m_CastInterval = 0.25f;
    /// May be absent.
    Ref<Animator> m_Animator;
    /// Seconds that it waits before it goes off anyway.
    float m_LifeTime = 5;
    LayerMask m_TargetLayerMask;
    float m_LifeTimeTemp = 0;
};

}  // namespace BW::GamePlay
