/*
 * Supplies a sentry's clips for attack, idle and death, fades the idle one in through the
 * inherited mixer, and finds clip lengths by name.
 */
#include "characters/animators/SentryAnimator.h"

#include "engine/animation/Mixer.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(SentryAnimator);

namespace {

constexpr float kIdleFade = 0.1f;

}  // namespace

void SentryAnimator::Describe(Fields<SentryAnimator>& fields) {
    fields.Base<MixerAnimator>();
    fields.Add("m_AttackClip", &SentryAnimator::m_AttackClip);
    fields.Add("m_IdleClip", &SentryAnimator::m_IdleClip);
    fields.Add("m_DeadClip", &SentryAnimator::m_DeadClip);
}

void SentryAnimator::Idle() {
    m_Mixer->Play(m_IdleClip, kIdleFade);
    SetState(IDLE);
}

float SentryAnimator::GetAnimationLength(const std::string& animName) const {
    // Unset clips are skipped. If two share a name, the attack clip wins over the death clip, and
    // that over the idle one.
    for (const Asset<Clip>& clip : {m_AttackClip, m_DeadClip, m_IdleClip}) {
        if (clip && clip->Name() == animName) return clip->Length();
    }
    return 0;
}

}  // namespace BW::GamePlay
