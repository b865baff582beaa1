/*
 * Runs a blast in stages: a marker on the ground for the warning, the effect, a delay, then a
 * camera shake and a chain of sphere pulses that do the hurting. A looping effect is held in
 * m_ExplosionVFX until the routine or OnDisable hands it back, whichever comes first. The
 * durations must be set before the blast starts, since the routine reads them as it goes.
 */
#include "combat/explosions/TimerExplosionController.h"

#include "battle/hub/PoolsManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/SphereCollider.h"
#include "framework/effects/FX_ParticleComponent.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(TimerExplosionController);

namespace {

/// Seconds from pulse to pulse.
constexpr float kPulse = 0.33f;
/// Seconds for which a looping blast fades before it goes back to its pool.
constexpr float kFadeTime = 0.5f;
/// The marker's clip lasts one second at speed 1.
const std::string kMarkerState = "TimerExplosionWarning_Open";

}  // namespace

void TimerExplosionController::Describe(Fields<TimerExplosionController>& fields) {
    fields.Base<ExplosionController>();
    fields.Add("m_WarningAnimator", &TimerExplosionController::m_WarningAnimator);
    fields.Add("m_WarningRenderer", &TimerExplosionController::m_WarningRenderer);
    fields.Add("m_WanringDuration", &TimerExplosionController::m_WanringDuration);
    fields.Add("m_DelayFX", &TimerExplosionController::m_DelayFX);
    fields.Add("m_Sustain", &TimerExplosionController::m_Sustain);
}

Routine TimerExplosionController::IEExplode() {
    if (m_WanringDuration > 0) {
        ShowMarker();
        co_await Seconds(m_WanringDuration);
    }
    m_WarningAnimator->Owner().SetActive(false);

    const bool loops = mFXExplosionPrefab && mFXExplosionPrefab->isLoop;
    const Ref<FX_ParticleComponent> effect = PlayEffect(kGroundGap, !loops);
    // Played without auto release, so this reference is what later gives it back.
    if (loops) m_ExplosionVFX = effect;

    if (m_DelayFX > 0) co_await Seconds(m_DelayFX);
    ShakeCamera();
    co_await NextFrame();

    // A sustain of 0.5 gives two pulses, of 0.33 and 0.17 seconds; 0 gives none.
    for (float remaining = m_Sustain; remaining > 0; remaining -= kPulse) {
        PlaySound();
        mSphereCollider->SetEnabled(true);
        co_await Seconds(std::min(kPulse, remaining));
        mSphereCollider->SetEnabled(false);
    }

    // Emptied before the release, so that the OnDisable set off by SetActive below finds nothing
    // to release again.
    if (const Ref<FX_ParticleComponent> looping = std::exchange(m_ExplosionVFX, nullptr)) {
        looping->Stop();
        if (const Ref<PoolsManager> pools = Pools()) pools->ReleaseFX(looping, kFadeTime);
    }
    Owner().SetActive(false);
}

void TimerExplosionController::ShowMarker() {
    m_WarningAnimator->Owner().SetActive(true);
    m_WarningAnimator->Play(kMarkerState);
    // A warning of 2 seconds plays the one-second clip at half speed, so both end together.
    // IEExplode calls this only for a duration above 0, so the division never meets a zero.
    m_WarningAnimator->SetSpeed(1 / m_WanringDuration);
    m_WarningRenderer->SetLocalScale(Vec3(0.5f * mSphereCollider->Radius()));
}

void TimerExplosionController::OnDisable() {
    ExplosionController::OnDisable();
    // Cut short, as when the area is cleared: a looping blast would burn on where nobody stands.
    const Ref<FX_ParticleComponent> looping = std::exchange(m_ExplosionVFX, nullptr);
    const Ref<PoolsManager> pools = Pools();
    if (looping && pools) pools->ReleaseFX(looping);
}

}  // namespace BW::GamePlay
