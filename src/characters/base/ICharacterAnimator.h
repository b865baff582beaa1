#pragma once

#include "framework/Namespaces.h"

namespace BW::GamePlay {

/// A character's animation driver. It is told what the character does, picks the clips, and reports their moments.
/// Requests answer whether the clip now plays.
class ICharacterAnimator : public Component {
public:
    static constexpr int IDLE = 1;
    static constexpr int MOVE = 2;
    static constexpr int ATTACK = 3;
    static constexpr int SPECIAL = 4;
    static constexpr int GETHIT = 5;
    static constexpr int DEATH = 6;

    /// Receives the named events of a special action's clip.
    using EventHandler = Action<const std::string&>;

    /// Lists the four methods that clip events call.
    static void Describe(Fields<ICharacterAnimator>& fields) {
        fields.Method("OnAttack", &ICharacterAnimator::OnAttack);
        fields.Method("OnDead", &ICharacterAnimator::OnDead);
        fields.Method("OnEvent", &ICharacterAnimator::OnEvent);
        fields.Method("OnTakeDamage", &ICharacterAnimator::OnTakeDamage);
    }

    /// Once a frame, while the owner lives.
    virtual void CustomUpdate(float deltaTime) = 0;
    virtual void Idle() = 0;
    /// In the character's own frame: x sideways, y forward.
    virtual void Move(Vec2 velocity) = 0;
    virtual void Move(float velocityZ) = 0;

    virtual bool Attack(bool isMelee, float speed, bool loopable) = 0;
    /// Times the clip to run that often in a second; at its own speed for a rate of 0.
    virtual bool AttackPerSecond(float attacksPerSecond, bool isMelee, bool loopable) = 0;
    virtual bool AttackPerSecond(const std::string& animName, float attacksPerSecond, bool isMelee, bool loopable) = 0;

    /// Plays a named clip once. `onEnd` runs after the return to IDLE.
    virtual bool SpecialAct(const std::string& animName, Action<> onStart, Action<> onEnd, EventHandler onEvent) = 0;
    virtual bool SpecialAct(const std::string& animName, float playPerSecond, Action<> onStart, Action<> onEnd,
                            EventHandler onEvent) = 0;
    /// Stretched to last that many seconds.
    virtual bool SpecialActFixed(const std::string& animName, float fixedDuration, Action<> onStart, Action<> onEnd,
                                 EventHandler onEvent) = 0;

    virtual void GetHit() = 0;
    /// An index below 0 picks any death clip.
    virtual void Die(Action<> onEnd, int index) = 0;
    /// Seconds.
    virtual float GetHitRemainingDuration() const = 0;

    virtual void UpdateAttackSpeed(float speed) = 0;
    virtual void SetAttacksPerSecond(float attacksPerSecond) = 0;
    /// Seconds; 0 when there is no such clip.
    virtual float GetAnimationLength(const std::string& animName) const = 0;
    virtual void PauseAttack(bool pause) = 0;

    /// While set, a looping attack ends with its present pass. Every change of state clears it.
    void InteruptAttack(bool interrupt) { m_InteruptAttack = interrupt; }
    bool IsAttackInterrupted() const { return m_InteruptAttack; }
    /// 0 before the first state.
    int AnimState() const { return m_AnimState; }

    // Clip events.
    void OnAttack() { onAttackEvent.Raise(); }
    void OnDead() { onDead.Raise(); }
    virtual void OnEvent(const std::string& name) { m_OnEvent(name); }
    virtual void OnTakeDamage(const std::string& /*name*/) {}

    Event<> onAttackStart;
    /// The moment at which an attack clip strikes, on every pass.
    Event<> onAttackEvent;
    /// The driver has left ATTACK.
    Event<> onAttackEnd;
    /// The moment at which a death clip breaks apart.
    Event<> onDead;

protected:
    bool m_InteruptAttack = false;
    int m_AnimState = 0;
    EventHandler m_OnEvent;
};

}  // namespace BW::GamePlay
