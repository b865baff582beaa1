#pragma once

#include "combat/damage/DamagerGeneric.h"

namespace BW::GamePlay {

class ExplosionController;

/// Anything that an attack, an ability or a trap fires. It is spawned, given its layer and its settings, and fired.
class ProjectileBase : public DamagerGeneric<ProjectileSettings> {
public:
    /// The share of its attack that a shot loses with each pierce or ricochet.
    static constexpr float ATK_PIERCING_REDUCTION = 0.2f;

    static void Describe(Fields<ProjectileBase>& fields);

    /// `root` is the firing point, and may be empty.
    virtual void Fire(Ref<SceneObject> root) = 0;
    /// Ends the flight.
    virtual void Release() = 0;
    void SetLayer(int layer, const std::string& tag) override;

    /// What the hero's power-ups do to the speed of the enemies' shots. 1 for the hero's own.
    float GetSpeedMultiplier() const;
    float MoveSpeed() const { return m_Settings->speed * GetSpeedMultiplier(); }

    bool IsHeroShot() const;
    bool IsEnemyShot() const;

    // These have this projectile's owner and side. The caller sets them off, or fires them.
    Ref<ExplosionController> SpawnExplosion(Ref<ExplosionController> prefab, Shared<ExplosionSetings> settings,
                                            Vec3 position);
    Ref<ProjectileBase> SpawnProjectile(Ref<ProjectileBase> prefab, Shared<ProjectileSettings> settings, Vec3 from,
                                        Quat rotation, int spreadIndex = 0);

protected:
    /// Whether that is a wall or the ground, and this minds them.
    bool MeetsScenery(const SceneObject& other) const;
    /// One frame's way straight ahead.
    void MoveForward();

    bool m_CollideWithObstacle = true;
};

}  // namespace BW::GamePlay
