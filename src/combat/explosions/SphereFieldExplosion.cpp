#include "combat/explosions/SphereFieldExplosion.h"

#include "characters/base/AnimationEventsListener.h"
#include "engine/animation/Animator.h"
#include "engine/physics/SphereCollider.h"
#include "framework/effects/FX_ParticleComponent.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(SphereFieldExplosion);

namespace {

/// Seconds from pulse to pulse, and between looks at whether the dome has opened.
constexpr float kPulse = 0.25f;

/// The sound's volume for each shake, from None up; None leaves it as authored. A dome is louder than a blast.
constexpr float kVolumes[] = {0, 0.5f, 1.0f, 1.5f};

}  // namespace

void SphereFieldExplosion::Describe(Fields<SphereFieldExplosion>& fields) {
    fields.Base<ExplosionController>();
    fields.Add("m_WarningDuration", &SphereFieldExplosion::m_WarningDuration);
    fields.Add("m_Duration", &SphereFieldExplosion::m_Duration);
    fields.Add("m_AoeRadius", &SphereFieldExplosion::m_AoeRadius);
    fields.Add("m_FieldAnimator", &SphereFieldExplosion::m_FieldAnimator);
    fields.Add("m_FieldAnimEventListener", &SphereFieldExplosion::m_FieldAnimEventListener);
}

void SphereFieldExplosion::Init(Shared<ExplosionSetings> settings, Ref<CharacterBase> owner) {
    ExplosionController::Init(std::move(settings), owner);
    m_AoeRadius = m_Settings->aoeRadius;
}

void SphereFieldExplosion::Init(float size, float duration, float warningDuration) {
    m_AoeRadius = size;
    m_Duration = duration;
    m_WarningDuration = warningDuration;
}

void SphereFieldExplosion::Explode(float /*radius*/, ShakingIntensity shaking, bool enabledShockwave,
                                   Action<> onFinished) {
    Begin(shaking, enabledShockwave, std::move(onFinished), kVolumes[static_cast<int>(shaking)]);
}

Routine SphereFieldExplosion::IEExplode() {
    if (m_WarningDuration > 0) co_await IEWarning(m_AoeRadius, m_WarningDuration);

    if (const Ref<FX_ParticleComponent> effect = PlayEffect(kEffectHeight, true)) effect->Scale(1.0f);
    PlaySound();

    // The sphere sits on the dome, and so grows with it.
    m_Opened = m_Closing = false;
    m_FieldAnimator->Owner().SetLocalScale(Vec3(m_AoeRadius));
    m_FieldAnimator->SetTrigger("Open");
    m_FieldAnimEventListener->callback.Set(Bind(this, &SphereFieldExplosion::OnFieldEvent));
    while (!m_Opened) {
        mSphereCollider->SetEnabled(false);
        co_await Seconds(kPulse);
    }

    for (float remaining = m_Duration; remaining > 0; remaining -= kPulse) {
        mSphereCollider->SetEnabled(true);
        co_await Seconds(kPulse);
        mSphereCollider->SetEnabled(false);
    }

    m_FieldAnimator->SetTrigger("Close");
    m_Closing = true;
    // Those who wait for the field may go on while the dome folds away.
    const Action<> onFinished = std::exchange(m_OnFinished, nullptr);
    onFinished();
}

void SphereFieldExplosion::OnFieldEvent(const std::string& event) {
    if (event == "opened") m_Opened = true;
    if (event == "closed" && m_Closing) Owner().SetActive(false);
}

}  // namespace BW::GamePlay
