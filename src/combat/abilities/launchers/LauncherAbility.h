#pragma once

#include "combat/abilities/PassiveAbility.h"
#include "combat/projectiles/hybrid/ProjectileHybrid.h"

namespace BW::GamePlay {

/// An ability that launches projectiles on a cooldown, the first time at once.
class LauncherAbility : public PassiveAbility {
public:
    static void Describe(Fields<LauncherAbility>& fields);

protected:
    /// How far a launched projectile flies, unless its ability says otherwise.
    static constexpr float kRange = 30;

    /// What evolution multiplies the radius of a missile's or a bottle's blast by, before the hero's own bonus.
    static constexpr float EVOL_RADIUS = 1.5f;

    /// False when there is nothing to launch at. It then tries again after a second.
    virtual bool Launch() = 0;

    /// Freezes the countdown.
    virtual bool IsHeldBack() const { return false; }
    static bool IsSkillBeingTaught();

    /// Spawns a projectile at the firing point, level and facing an enemy. The caller fires it.
    Ref<ProjectileHybrid> SpawnTowards(Ref<ProjectileHybrid> prefab, Shared<ProjectileSettings> settings,
                                       const CharacterBase& enemy) const;
    static void LeadTarget(ProjectileSettings& settings, const CharacterBase& enemy);
    float BlastRadius(float radius) const { return radius * (m_Evoled ? EVOL_RADIUS : 1) * EvolRangeFactor(); }

    /// Reports a template that moves in another way.
    void RequireMoveType(const ProjectileHybrid& prefab, ProjectileHybrid::MoveType moveType) const;

    Ref<SceneObject> m_FiringPoint;
    float m_Speed = 20;
    float m_AtkCoefficient = 1;

    /// Seconds between launches; 0 is never.
    float m_Cooldown = 0;

private:
    void OnUpdate() override;

    float m_CooldownTemp = 0;
};

}  // namespace BW::GamePlay
