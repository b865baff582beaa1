#pragma once

#include "battle/camera/ShakingIntensity.h"
#include "combat/abilities/AbilityTrigger.h"
#include "combat/attacks/AttacksController.h"
#include "data/stats/TotalStats.h"
#include "framework/effects/FX_ParticleComponent.h"

namespace BW::GamePlay {

class ExplosionController;

/// What the abilities share beyond the registry's needs. Unless it says otherwise, one works by itself and ignores
/// its trigger.
class PassiveAbility : public AbilityTrigger {
public:
    bool Trigger(Ref<SceneObject>) override { return false; }

    /// Switches to the evolved form, or back. Most abilities read it the next time they act.
    virtual void Evol(bool evolved) { m_Evoled = evolved; }
    bool Evoled() const { return m_Evoled; }

protected:
    const TotalStats& HeroStats() const;
    AttacksController& Attacks() const;

    /// The battle runs, and the ability is not stopped.
    bool IsWorking() const;

    /// What evolution adds to the attack coefficient, and multiplies radii by.
    float EvolAtkBonus() const;
    float EvolRangeFactor() const;

    /// From the hero's full stats, whatever the ability's own switch says.
    AttackSettings HeroAttackSettings() const;

    /// Sets off a blast of the settings' radius, with a shock wave.
    void Detonate(Ref<ExplosionController> prefab, Ref<FX_ParticleComponent> effect, Shared<ExplosionSetings> settings,
                  Vec3 position, ShakingIntensity shaking) const;

    bool m_Evoled = false;
};

// The hero's stats have room for these two, but they do nothing, and no power-up offers them.
class AbilityTriggerBoomerang final : public PassiveAbility {};
class AbilityTriggerDrone final : public PassiveAbility {};

}  // namespace BW::GamePlay
