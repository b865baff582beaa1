#pragma once

#include "combat/abilities/launchers/LauncherAbility.h"

namespace BW::GamePlay {

/// Kicks a ball that bounces from one enemy to the next.
class AbilityTriggerFootballer final : public LauncherAbility {
public:
    static void Describe(Fields<AbilityTriggerFootballer>& fields);

    void Init(Ref<PlayerController> owner, IDs::TriggerType triggerType) override;

private:
    void OnValidate() override;
    bool Launch() override;

    Ref<ProjectileHybrid> m_ThrowProjectile;
    Ref<ProjectileHybrid> m_ThrowProjectileEvol;

    /// No power-up evolves the ball: only its template can choose the other one.
    bool m_Evol = false;
};

}  // namespace BW::GamePlay
