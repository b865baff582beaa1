#pragma once

#include "characters/base/ICharacterAnimator.h"
#include "engine/animation/Clip.h"

namespace Engine {
class ClipState;
class Mixer;
}  // namespace Engine

namespace BW::GamePlay {

/// What the drivers of robots and sentries share: attacks, special actions and death, played on one mixer.
class MixerAnimator : public ICharacterAnimator {
public:
    static void Describe(Fields<MixerAnimator>& fields);

    bool Attack(bool isMelee, float speed, bool loopable) override;
    bool AttackPerSecond(float attacksPerSecond, bool isMelee, bool loopable) override;
    bool AttackPerSecond(const std::string& animName, float attacksPerSecond, bool isMelee, bool loopable) override;

    bool SpecialAct(const std::string& animName, Action<> onStart, Action<> onEnd, EventHandler onEvent) override;
    bool SpecialAct(const std::string& animName, float playPerSecond, Action<> onStart, Action<> onEnd,
                    EventHandler onEvent) override;
    bool SpecialActFixed(const std::string& animName, float fixedDuration, Action<> onStart, Action<> onEnd,
                         EventHandler onEvent) override;

    void Die(Action<> onEnd, int index) override;

    void UpdateAttackSpeed(float speed) override;
    void SetAttacksPerSecond(float attacksPerSecond) override;
    void PauseAttack(bool pause) override { UpdateAttackSpeed(pause ? 0 : m_AttackAnimSpeed); }

    /// May differ from call to call.
    virtual Asset<Clip> GetAttackClip(bool isMelee) const = 0;
    virtual Asset<Clip> GetDeathClip(int index) const = 0;
    /// What a request by that name plays; empty when there is nothing.
    virtual Asset<Clip> GetAnimation(const std::string& animName) const = 0;

protected:
    /// Seconds.
    static constexpr float kFade = 0.25f;

    void OnValidate() override;

    /// Seconds in which an attack clip fades in.
    virtual float AttackFade() const = 0;
    virtual void OnLeaveState(int /*state*/) {}
    void SetState(int state);

    Ref<Mixer> m_Mixer;

private:
    bool AttackAtRate(const Asset<Clip>& clip, float attacksPerSecond, bool loopable);
    void PlayAttackClip(const Asset<Clip>& clip, float speed, bool loopable);
    bool IsLoopingAt(const Asset<Clip>& clip, float speed) const;
    bool SpecialAct(const Asset<Clip>& clip, float speed, Action<> onStart, Action<> onEnd, EventHandler onEvent);

    /// Of the last attack.
    Ref<ClipState> m_AttackAnimState;
    /// The speed at which that attack began.
    float m_AttackAnimSpeed = 0;
};

}  // namespace BW::GamePlay
