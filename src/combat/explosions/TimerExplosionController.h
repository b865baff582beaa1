#pragma once

#include "combat/explosions/ExplosionController.h"

namespace Engine {
class Animator;
}

namespace BW::GamePlay {

/// A blast that is marked on the ground first, and then hurts three times a second while it lasts. It never calls
/// back.
class TimerExplosionController : public ExplosionController {
public:
    static void Describe(Fields<TimerExplosionController>& fields);

    // Seconds. A blast of no duration hurts nobody.
    void SetWarningDuration(float warningDuration) { m_WanringDuration = warningDuration; }
    void SetDuration(float duration) { m_Sustain = duration; }

private:
    void OnDisable() override;
    Routine IEExplode() override;
    void ShowMarker();

    Ref<Animator> m_WarningAnimator;
    /// Scaled to half the radius.
    Ref<SceneObject> m_WarningRenderer;
    float m_WanringDuration = 0;
    /// Seconds from the effect to the shake and the first hit.
    float m_DelayFX = 0;
    float m_Sustain = 0;
    /// Held only while it loops.
    Ref<FX_ParticleComponent> m_ExplosionVFX;
};

}  // namespace BW::GamePlay
