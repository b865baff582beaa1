/*
 * Declares the waiting state, which runs on updates alone. Whether it scans by itself is fixed at
 * construction, but a hit sends it to ATTACK either way.
 */
#pragma once

#include "characters/behaviours/IEnemyBehaviour.h"
#include "framework/timers/MiscTimer.h"

namespace BW::GamePlay {

/// Watches for the hero.
class EnemyIdle : public IEnemyBehaviour {
public:
    /// Seconds between two looks.
    static constexpr float SCAN_TARGET_TIMER = 1;

    EnemyIdle(Ref<EnemyController> controller, bool autoScanTarget)
        : IEnemyBehaviour(controller), m_AutoScanTarget(autoScanTarget) {}

    int BehaviourId() const override { return EnemyState::IDLE; }
    bool NeedUpdate() const override { return true; }
    bool NeedCoroutine() const override { return false; }

    void Enter(bool refresh) override;
    void Exit() override {}
    void Update(float deltaTime) override;
    void GetHit() override;

private:
    bool m_AutoScanTarget;
    // Enter does not reset it, so a return to this state goes on with whatever wait was left.
    MiscTimer m_ScanTargetTimer;
};

}  // namespace BW::GamePlay
