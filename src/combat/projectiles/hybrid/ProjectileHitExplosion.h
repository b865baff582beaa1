#pragma once

#include "combat/projectiles/Warhead.h"
#include "combat/projectiles/hybrid/HybridPart.h"

namespace BW::GamePlay {

/// While enabled, makes its projectile explode on contact or at its end, in place of hitting.
class ProjectileHitExplosion : public HybridPart, public Warhead {
public:
    ProjectileHitExplosion() : Warhead(ShakingIntensity::None) {}

    static void Describe(Fields<ProjectileHitExplosion>& fields);

    bool Enabled() const { return m_Enabled; }
    /// Switching it on shows its body; switching it off leaves that.
    void Enable(bool enabled);

    /// 0 for the radius in the projectile's settings.
    float Radius() const { return m_FixedRadius; }
    void SetRadius(float radius) { m_FixedRadius = radius; }
    float AtkInherited() const { return m_AtkInherited; }
    void SetAtkInherited(float factor) { m_AtkInherited = factor; }
    /// Seconds, for an explosion that is a field.
    float EffectDuration() const { return m_EffectDuration; }
    void SetEffectDuration(float seconds) { m_EffectDuration = seconds; }

    // The moments of a flight. Most shots never explode, and every hit asks, so the asking is done in place.
    void Fire() { m_ExplosionCount = 0; }
    void Collide() {
        if (m_Enabled) Explode();
    }
    void Release() {
        if (m_Enabled && m_ExplosionCount == 0) Explode();
    }

    void Explode();
    void Validate() { ValidateWarhead(); }

    /// May be absent.
    Ref<SceneObject> projectileBody;

private:
    bool m_Enabled = false;
    bool m_EnabledShockwave = false;
    float m_FixedRadius = 0;
    float m_AtkInherited = 1;
    /// In one flight.
    int m_MaxExplosion = 1;
    float m_EffectDuration = 0;
    int m_ExplosionCount = 0;
};

}  // namespace BW::GamePlay
