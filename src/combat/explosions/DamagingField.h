#pragma once

#include "combat/explosions/ExplosionController.h"

namespace BW::GamePlay {

/// Burning ground. Its record's `atk` is the damage a second and `effectDuration` its life. It never calls back.
class DamagingField : public ExplosionController {
public:
    /// Seconds from pulse to pulse.
    static constexpr float INTERVAL = 0.2f;

    static void Describe(Fields<DamagingField>& fields);

    void Init(Shared<ExplosionSetings> settings, Ref<CharacterBase> owner) override;

private:
    void OnDisable() override;
    Routine IEExplode() override;
    void ReleaseZone();

    /// It shrinks as its time runs out.
    bool m_SizeOverDuration = true;
    /// Seconds left.
    float m_TempDuration = 0;
    float m_StartRadius = 0;
    float m_TotalAtkPerSecond = 0;
    Ref<FX_ParticleComponent> m_ZoneVFX;
};

}  // namespace BW::GamePlay
