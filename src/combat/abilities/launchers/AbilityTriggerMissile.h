/*
 * Declares the missile launcher, which plugs its target search and its hold into the base class's
 * countdown.
 */
#pragma once

#include "combat/abilities/launchers/LauncherAbility.h"

namespace BW::GamePlay {

/// Fires an exploding missile at the nearest enemy.
class AbilityTriggerMissile final : public LauncherAbility {
public:
    static void Describe(Fields<AbilityTriggerMissile>& fields);

    void Init(Ref<PlayerController> owner, IDs::TriggerType triggerType) override;

private:
    // The countdown stands still meanwhile and goes on from where it was.
    bool IsHeldBack() const override { return IsSkillBeingTaught(); }
    bool Launch() override;

    Ref<ProjectileHybrid> m_MisslePrefab;
    Ref<ProjectileHybrid> m_MisslePrefabEvol;
    float m_AoeRadius = 0;
};

}  // namespace BW::GamePlay
