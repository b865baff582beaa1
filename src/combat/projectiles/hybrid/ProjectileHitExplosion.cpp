/*
 * Sets off an explosion at the projectile's final position, first arming it with the inherited
 * attack and duration and then giving it radius and shockwave. The count of explosions ties the
 * calls together: Fire clears it, Explode raises it up to the limit, and Release adds one only
 * while it is still 0.
 */
#include "combat/projectiles/hybrid/ProjectileHitExplosion.h"

#include "combat/projectiles/hybrid/ProjectileHybrid.h"
#include "framework/effects/FX_ParticleComponent.h"

namespace BW::GamePlay {

void ProjectileHitExplosion::Describe(Fields<ProjectileHitExplosion>& fields) {
    fields.Add("m_Enabled", &ProjectileHitExplosion::m_Enabled);
    fields.Add("projectileBody", &ProjectileHitExplosion::projectileBody);
    DescribeWarhead(fields, "m_ExplosionPrefab", "m_ShakingCam");
    fields.Add("m_EnabledShockwave", &ProjectileHitExplosion::m_EnabledShockwave);
    fields.Add("m_FixedRadius", &ProjectileHitExplosion::m_FixedRadius);
    fields.Add("m_AtkInherited", &ProjectileHitExplosion::m_AtkInherited);
    fields.Add("m_MaxExplosion", &ProjectileHitExplosion::m_MaxExplosion);
    fields.Add("m_EffectDuration", &ProjectileHitExplosion::m_EffectDuration);
}

void ProjectileHitExplosion::Enable(bool enabled) {
    m_Enabled = enabled;
    if (enabled && main) main->ChangeBody(projectileBody);
}

void ProjectileHitExplosion::Explode() {
    if (m_ExplosionCount >= m_MaxExplosion) return;
    const Ref<ExplosionController> explosion = Arm(*main, main->FinalPosition(), m_AtkInherited, m_EffectDuration);
    // A failed arming is not counted, so Release can still try once more.
    if (!explosion) return;
    // A negative radius becomes 0, which stands for the radius in the settings.
    SetOff(*explosion, std::max(m_FixedRadius, 0.0f), m_EnabledShockwave);
    ++m_ExplosionCount;
}

}  // namespace BW::GamePlay
