#pragma once

#include "battle/camera/ShakingIntensity.h"
#include "combat/traps/TrapController.h"
#include "framework/effects/FX_ParticleComponent.h"

namespace BW::GamePlay {

/// A land mine. It goes off when an enemy comes near or its time is up, and may arm itself again.
class ExplosionTrapController final : public TrapController {
public:
    static void Describe(Fields<ExplosionTrapController>& fields);

    void Init(Ref<CharacterBase> owner, const AttackSettings& settings) override;

    /// Seconds for which it lies armed; 0 is for ever.
    float LifeTime() const { return m_LifeTime; }
    void SetLifeTime(float seconds) { m_LifeTime = seconds; }

    /// Blasts until it is used up.
    int TriggerCountLimit() const { return m_TriggerCountLimit; }
    void SetTriggerCountLimit(int blasts) { m_TriggerCountLimit = blasts; }

    /// After each blast.
    Action<> onExploded;

private:
    void OnUpdate() override;
    bool ScanTarget() override;
    void Ready() override { m_TempLifeTime = m_LifeTime; }
    void Active() override;

    /// Where the blast happens.
    Ref<SceneObject> m_Mine;
    Ref<ExplosionController> m_ExplosionPrefab;
    Ref<FX_ParticleComponent> m_VFXExplosionPrefab;
    ShakingIntensity m_Shaking = ShakingIntensity::Medium;
    int m_TriggerCountLimit = 0;
    float m_LifeTime = 10;

    float m_TempLifeTime = 0;
    int m_TriggerCount = 0;
};

}  // namespace BW::GamePlay
