/*
 * Keeps pathfinding on while the enemy waits, and scans for a target whenever the timer has run
 * out.
 */
#include "characters/behaviours/EnemyIdle.h"

#include "characters/enemies/EnemyController.h"

namespace BW::GamePlay {

void EnemyIdle::Enter(bool /*refresh*/) {
    m_Controller->ActivePathfinding(true);
}

void EnemyIdle::Update(float deltaTime) {
    if (!m_AutoScanTarget) return;
    m_ScanTargetTimer.Update(deltaTime);
    if (m_ScanTargetTimer.IsRunning()) return;

    m_Controller->ScanTarget(EnemyState::ATTACK);
    m_ScanTargetTimer.Start(SCAN_TARGET_TIMER);
}

// Works even with automatic scanning off, when Update does nothing.
void EnemyIdle::GetHit() {
    m_Controller->SetState(EnemyState::ATTACK);
}

}  // namespace BW::GamePlay
