#pragma once

#include "characters/animators/MixerAnimator.h"

namespace BW::GamePlay {

/// A sentry's driver. It neither walks nor flinches, and plays its one attack clip for any name.
class SentryAnimator : public MixerAnimator {
public:
    static void Describe(Fields<SentryAnimator>& fields);

    void Idle() override;
    void CustomUpdate(float /*deltaTime*/) override {}
    void Move(Vec2 /*velocity*/) override {}
    void Move(float /*velocityZ*/) override {}
    void GetHit() override {}
    float GetHitRemainingDuration() const override { return 0; }
    float GetAnimationLength(const std::string& animName) const override;

    Asset<Clip> GetAttackClip(bool /*isMelee*/) const override { return m_AttackClip; }
    Asset<Clip> GetDeathClip(int /*index*/) const override { return m_DeadClip; }
    Asset<Clip> GetAnimation(const std::string& /*animName*/) const override { return m_AttackClip; }

private:
    float AttackFade() const override { return kFade; }

    Asset<Clip> m_AttackClip;
    Asset<Clip> m_IdleClip;
    Asset<Clip> m_DeadClip;
};

}  // namespace BW::GamePlay
