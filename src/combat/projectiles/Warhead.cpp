/*
 * Turns a projectile's settings into an explosion in two steps: Arm spawns and prepares it, SetOff
 * explodes it. Arm returns null without a prefab, so check the result before passing it on by
 * reference.
 */
#include "combat/projectiles/Warhead.h"

#include "combat/projectiles/ProjectileBase.h"

namespace BW::GamePlay {

void Warhead::ValidateWarhead() {
    if (!m_VFXExplosionPrefab && m_ExplosionPrefab) m_VFXExplosionPrefab = m_ExplosionPrefab->VFXExplosionPrefab();
}

Ref<ExplosionController> Warhead::Arm(ProjectileBase& shot, Vec3 position, float atkFactor, float effectDuration) {
    if (!m_ExplosionPrefab) return nullptr;
    // A record of its own: fields change theirs as they burn.
    const auto settings = MakeShared<ExplosionSetings>(static_cast<const DamagerSettings&>(*shot.Settings()));
    // Scales the copy only: 50 with a factor of 0.5 gives 25, and the shot keeps its 50.
    settings->atk *= atkFactor;
    settings->effectDuration = effectDuration;
    const Ref<ExplosionController> explosion = shot.SpawnExplosion(m_ExplosionPrefab, settings, position);
    explosion->SetVFXExplosionPrefab(m_VFXExplosionPrefab);
    return explosion;
}

void Warhead::SetOff(ExplosionController& explosion, float radius, bool shockwave) {
    explosion.Explode(radius > 0 ? radius : explosion.Settings()->aoeRadius, m_Shaking, shockwave);
}

}  // namespace BW::GamePlay
