/*
 * The routine aims and strikes in a loop and leaves the state once the target, the line of fire or
 * a ready attack is gone. m_Attacking keeps CheckTargetFrequently from breaking off a strike.
 */
#include "characters/behaviours/SentryAttack.h"

#include "characters/enemies/EnemyController.h"
#include "combat/attacks/AttacksController.h"

namespace BW::GamePlay {

void SentryAttack::CheckTargetFrequently() {
    if (m_Attacking) return;
    if (!m_Controller->CurTarget() || IsLineOfFireBlocked(m_Controller->RotatableTransform().Position())) {
        m_Controller->SetState(EnemyState::IDLE);
    }
}

Routine SentryAttack::IEUpdate() {
    for (;;) {
        co_await NextFrame();
        CheckTargetFrequently();
        co_await UntilBattleRuns();
        if (!m_Controller->CurTarget() || !m_Controller->CurrentAttackIsReady()) {
            m_Controller->EnterDefaultState();
            // If the routine outlives the change of state, it starts over rather than aim without
            // a target.
            continue;
        }

        m_Attacking = true;
        co_await IEAim();
        co_await IEStrike(m_Controller->AtksController()->CurAttack());
        FinishAttack();
    }
}

}  // namespace BW::GamePlay
