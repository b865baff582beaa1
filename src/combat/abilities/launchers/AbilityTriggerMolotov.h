#pragma once

#include "combat/abilities/launchers/LauncherAbility.h"

namespace BW::GamePlay {

/// Throws a fire bottle at an enemy some way off, which leaves the ground burning.
class AbilityTriggerMolotov final : public LauncherAbility {
public:
    static void Describe(Fields<AbilityTriggerMolotov>& fields);

    void Init(Ref<PlayerController> owner, IDs::TriggerType triggerType) override;

private:
    void OnValidate() override;
    bool IsHeldBack() const override { return IsSkillBeingTaught(); }
    bool Launch() override;

    Ref<ProjectileHybrid> m_ThrowProjectile;
    Ref<ProjectileHybrid> m_ThrowProjectileEvol;
    float m_AoeRadius = 0;
};

}  // namespace BW::GamePlay
