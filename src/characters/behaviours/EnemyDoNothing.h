/*
 * Parks an enemy by switching its pathfinding off on entry, and asks for neither updates nor a
 * coroutine.
 */
#pragma once

#include "characters/behaviours/IEnemyBehaviour.h"
#include "characters/enemies/EnemyController.h"

namespace BW::GamePlay {

/// Stands still, and notices nothing.
class EnemyDoNothing : public IEnemyBehaviour {
public:
    using IEnemyBehaviour::IEnemyBehaviour;

    int BehaviourId() const override { return EnemyState::NONE; }
    bool NeedUpdate() const override { return false; }
    bool NeedCoroutine() const override { return false; }

    void Enter(bool /*refresh*/) override { m_Controller->ActivePathfinding(false); }
    // Pathfinding stays off here; EnemyIdle and EnemyAttack switch it on again when they are
    // entered.
    void Exit() override {}
};

}  // namespace BW::GamePlay
