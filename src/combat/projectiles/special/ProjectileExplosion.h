#pragma once

#include "combat/projectiles/ProjectileBasic.h"
#include "combat/projectiles/Warhead.h"

namespace BW::GamePlay {

/// A straight shot that hurts only by its blast: once at each contact, or where it ends if it touched nothing.
class ProjectileExplosion : public ProjectileBasic, public Warhead {
public:
    ProjectileExplosion() : Warhead(ShakingIntensity::Medium) {}

    static void Describe(Fields<ProjectileExplosion>& fields);

    void Init(Shared<ProjectileSettings> settings, Ref<CharacterBase> owner) override;
    void Release() override;
    /// 0 for the radius of its settings.
    void SetFixedRadius(float radius) { m_FixedRadius = radius; }

protected:
    void OnValidate() override;
    void CollideCharacter(Ref<SceneObject> /*targetHit*/, Vec3 /*damagedPos*/, CharacterType /*type*/) override {}
    void Collide(Vec3 contactPoint, Quat rotation, bool destruct) override;

private:
    void Explode();

    bool m_EnabledShockwave = true;
    float m_FixedRadius = 0;
    /// Otherwise it flies on through its pierces, with a blast at each.
    bool m_ReleaseWhenExploding = true;
    /// Since Init.
    bool m_Exploded = false;
    /// Within the contact that is being handled.
    bool m_ExplodedNow = false;
};

}  // namespace BW::GamePlay
