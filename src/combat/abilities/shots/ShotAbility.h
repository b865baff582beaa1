#pragma once

#include "combat/abilities/PassiveAbility.h"

namespace BW::GamePlay {

class ProjectileHybrid;

/// An ability that changes the projectiles of the hero's own weapon, those in flight included.
class ShotAbility : public PassiveAbility {
public:
    void Init(Ref<PlayerController> owner, IDs::TriggerType triggerType) override;

protected:
    virtual void Change(ProjectileHybrid& shot) const = 0;

    /// Calls `visit` for each template of the weapon and every projectile made from it. With `copyTemplates`, a
    /// shared template is first replaced by a copy, which alone is changed.
    void ForEachShot(bool copyTemplates, const Action<ProjectileHybrid&>& visit) const;
};

/// The weapon's shots explode where they hit.
class AbilityTriggerExplosiveProjectile final : public ShotAbility {
public:
    static void Describe(Fields<AbilityTriggerExplosiveProjectile>& fields);

    void Stop() override;

private:
    void Change(ProjectileHybrid& shot) const override;

    /// The share of the shot's attack that its blast deals.
    float m_ExplosionDmg = 1;
    float m_AOERadius = 1.5f;
};

/// The weapon's shots seek enemies.
class AbilityTriggerHomingProjectile final : public ShotAbility {
    void Change(ProjectileHybrid& shot) const override;
};

/// The weapon's shots split where they hit.
class AbilityTriggerShardedProjectile final : public ShotAbility {
    void Change(ProjectileHybrid& shot) const override;
};

}  // namespace BW::GamePlay
