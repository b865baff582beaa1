/*
 * Steers a character to its target's position, looked up at intervals, until a timer runs out. The
 * owner must call UpdateChase each frame, for nothing else advances the timer.
 */
#include "combat/melee/SpinChase.h"

#include "characters/base/CharacterBase.h"

namespace BW::GamePlay {

void SpinChase::StartChase(CharacterBase& chaser, Action<> onTimeUp) {
    m_SpinDurationTimer.onFinished = std::move(onTimeUp);
    m_SpinDurationTimer.Start(m_SpinDuration);
    Retarget(chaser);
}

void SpinChase::UpdateChase(CharacterBase& chaser) {
    m_SpinDurationTimer.Update(Time::Delta());
    // The timer's update may just have ended the chase through its callback, and a stopped chaser
    // must not be sent off again.
    if (!IsChasing() || m_RefreshTargetCooldown <= 0) return;
    m_RefreshTargetCooldown -= Time::Delta();
    if (m_RefreshTargetCooldown <= 0) Retarget(chaser);
}

void SpinChase::StopChase(Ref<CharacterBase> chaser) {
    m_SpinDurationTimer.Stop();
    if (chaser && chaser->PathFinding()) chaser->SetDestination(chaser->Owner().Position());
}

void SpinChase::Retarget(CharacterBase& chaser) {
    if (chaser.CurTarget()) chaser.SetDestination(chaser.CurTarget()->Position());
    m_RefreshTargetCooldown = m_RetargetCooldown;
}

}  // namespace BW::GamePlay
