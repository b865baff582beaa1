/*
 * Plays attack, special and death clips through a Mixer and keeps m_AnimState in step with them.
 * The attack calls end in PlayAttackClip and the special ones in the SpecialAct that takes a clip;
 * both restart the clip, enter the state through SetState and hook the clip's end to return to
 * Idle. Once the state is DEATH, new attacks and special acts are refused.
 */
#include "characters/animators/MixerAnimator.h"

#include "engine/animation/Mixer.h"

namespace BW::GamePlay {

void MixerAnimator::Describe(Fields<MixerAnimator>& fields) {
    fields.Base<ICharacterAnimator>();
    fields.Add("m_Mixer", &MixerAnimator::m_Mixer);
}

void MixerAnimator::OnValidate() {
    if (!m_Mixer) m_Mixer = GetComponent<Mixer>();
}

void MixerAnimator::SetState(int state) {
    if (state == m_AnimState) return;
    m_InteruptAttack = false;
    OnLeaveState(m_AnimState);
    // Raised on leaving ATTACK for whatever reason, and while m_AnimState still holds ATTACK. An
    // attack that replaces a running one does not get here, so it raises no end.
    if (m_AnimState == ATTACK) onAttackEnd.Raise();
    m_AnimState = state;
}

bool MixerAnimator::Attack(bool isMelee, float speed, bool loopable) {
    if (speed <= 0 || m_AnimState == DEATH) return false;
    PlayAttackClip(GetAttackClip(isMelee), speed, loopable);
    return true;
}

bool MixerAnimator::AttackPerSecond(float attacksPerSecond, bool isMelee, bool loopable) {
    return m_AnimState != DEATH && AttackAtRate(GetAttackClip(isMelee), attacksPerSecond, loopable);
}

bool MixerAnimator::AttackPerSecond(const std::string& animName, float attacksPerSecond, bool /*isMelee*/,
                                    bool loopable) {
    return m_AnimState != DEATH && AttackAtRate(GetAnimation(animName), attacksPerSecond, loopable);
}

bool MixerAnimator::AttackAtRate(const Asset<Clip>& clip, float attacksPerSecond, bool loopable) {
    if (!clip) return false;
    // A clip of 0.5 seconds at 3 attacks per second plays at speed 1.5 and so takes a third of a
    // second. A rate of zero or less falls back to normal speed, whereas Attack refuses such a
    // speed.
    PlayAttackClip(clip, attacksPerSecond > 0 ? attacksPerSecond * clip->Length() : 1, loopable);
    return true;
}

/// Only while attacking: a loop that is merely fading out would never report an end.
bool MixerAnimator::IsLoopingAt(const Asset<Clip>& clip, float speed) const {
    return m_AnimState == ATTACK && clip->Loops() && m_Mixer->IsPlaying(clip) && m_AttackAnimState->Speed() == speed;
}

void MixerAnimator::PlayAttackClip(const Asset<Clip>& clip, float speed, bool loopable) {
    // Repeating the same request leaves a running loop undisturbed; another speed restarts it.
    if (IsLoopingAt(clip, speed)) return;

    m_AttackAnimSpeed = speed;
    // The local reference keeps the speed and end callback on this clip even if a handler raised
    // below starts another attack.
    const Ref<ClipState> state = m_AttackAnimState = m_Mixer->Restart(clip, AttackFade());
    SetState(ATTACK);
    state->SetSpeed(speed);
    onAttackStart.Raise();
    state->onEnd = Bind(this, [this, repeats = loopable && clip->Loops()] {
        // A loop carries on past its end until m_InteruptAttack is set, so an interruption waits
        // for the clip to finish.
        if (!repeats || m_InteruptAttack) Idle();
    });
}

void MixerAnimator::UpdateAttackSpeed(float speed) {
    if (m_AttackAnimState) m_AttackAnimState->SetSpeed(speed);
}

void MixerAnimator::SetAttacksPerSecond(float attacksPerSecond) {
    if (m_AttackAnimState) UpdateAttackSpeed(attacksPerSecond * m_AttackAnimState->Length());
}

bool MixerAnimator::SpecialAct(const std::string& animName, Action<> onStart, Action<> onEnd, EventHandler onEvent) {
    const Asset<Clip> clip = GetAnimation(animName);
    return clip && SpecialAct(clip, 1, onStart, onEnd, onEvent);
}

bool MixerAnimator::SpecialAct(const std::string& animName, float playPerSecond, Action<> onStart, Action<> onEnd,
                               EventHandler onEvent) {
    const Asset<Clip> clip = GetAnimation(animName);
    return clip && SpecialAct(clip, playPerSecond / clip->Length(), onStart, onEnd, onEvent);
}

bool MixerAnimator::SpecialActFixed(const std::string& animName, float fixedDuration, Action<> onStart, Action<> onEnd,
                                    EventHandler onEvent) {
    const Asset<Clip> clip = GetAnimation(animName);
    // A clip of 2 seconds with a fixed duration of 0.5 plays at speed 4. The duration must not be
    // zero.
    return clip && SpecialAct(clip, clip->Length() / fixedDuration, onStart, onEnd, onEvent);
}

bool MixerAnimator::SpecialAct(const Asset<Clip>& clip, float speed, Action<> onStart, Action<> onEnd,
                               EventHandler onEvent) {
    if (m_AnimState == DEATH) return false;

    // Stored only after the DEATH check, so a refused act leaves the earlier handler in place.
    m_OnEvent = std::move(onEvent);
    const Ref<ClipState> state = m_Mixer->Restart(clip, kFade);
    SetState(SPECIAL);
    state->SetSpeed(speed);
    onStart();
    state->onEnd = Bind(this, [this, onEnd] {
        // Idle comes first, so that an act started by onEnd is not cut off by it.
        Idle();
        onEnd();
    });
    return true;
}

void MixerAnimator::Die(Action<> onEnd, int index) {
    const Ref<ClipState> state = m_Mixer->Restart(GetDeathClip(index));
    SetState(DEATH);
    // Unlike the other clips, this one does not lead back to Idle, so the state stays DEATH.
    state->onEnd = std::move(onEnd);
}

}  // namespace BW::GamePlay
