#pragma once

#include "characters/enemies/EnemyState.h"
#include "framework/Namespaces.h"

namespace BW::GamePlay {

class EnemyController;

/// What an enemy does in one of its states.
class IEnemyBehaviour : public Object {
public:
    explicit IEnemyBehaviour(Ref<EnemyController> controller) : m_Controller(controller) {}

    /// An EnemyState.
    virtual int BehaviourId() const = 0;
    virtual bool NeedUpdate() const = 0;
    virtual bool NeedCoroutine() const = 0;
    virtual bool IsAvailable() { return true; }

    /// `refresh` when the enemy is in this state already.
    virtual void Enter(bool refresh) = 0;
    virtual void Exit() = 0;
    /// Runs for as long as the state lasts.
    virtual Routine IEUpdate() { co_return; }
    /// Only while the battle runs.
    virtual void Update(float /*deltaTime*/) {}
    virtual void GetHit() {}

protected:
    /// This near to where it is going, an enemy has arrived.
    static constexpr float kArrivalDistance = 0.25f;

    static Wait UntilBattleRuns();

    const Ref<EnemyController> m_Controller;
};

}  // namespace BW::GamePlay
