#pragma once

#include "combat/explosions/ExplosionController.h"
#include "framework/timers/MiscTimer.h"

namespace BW::GamePlay {

/// A splash that leaves a pool on the ground below, whose pulses grow weaker until it has dried. It never calls back.
class AcidAreaController : public ExplosionController {
public:
    static void Describe(Fields<AcidAreaController>& fields);

private:
    void OnUpdate() override { mAcidTimer.Update(Time::Delta()); }
    void OnDisable() override;
    Routine IEExplode() override;
    /// Lays the pool where the ground is, and stands on it. Nothing happens over a pit.
    void SpillOnGround();
    void ReleasePool();

    /// The pool lasts as long as this effect.
    Ref<FX_ParticleComponent> mFxOvertimeAreaPrefab;
    MiscTimer mAcidTimer;
    Ref<FX_ParticleComponent> m_PoolVFX;
};

}  // namespace BW::GamePlay
