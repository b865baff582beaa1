#pragma once

#include "combat/skills/ActiveSkillBase.h"
#include "framework/effects/FX_ParticleComponent.h"

namespace BW::GamePlay {

class TimerExplosionController;

/// Calls a beam down on the hero's target; twice in a row, on another enemy if there is one.
class AS_CallAirBeam final : public ActiveSkillBase {
public:
    static void Describe(Fields<AS_CallAirBeam>& fields);

    bool CanTrigger() override;
    bool TriggerSkill(const AimingSettings& aim) override;

private:
    Ref<TimerExplosionController> m_ExplosionPrefab;
    Ref<FX_ParticleComponent> m_VFXExplosionPrefab;

    /// Seconds until the beam strikes, and for which it then stays.
    float m_WarningDuration = 0.5f;
    float m_SustainTime = 1;
    int m_LastTargetId = 0;
};

}  // namespace BW::GamePlay
