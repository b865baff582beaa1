#pragma once

#include "characters/behaviours/IEnemyBehaviour.h"

namespace BW::GamePlay {

/// Reports the death, plays it, and returns the enemy to its pool.
class EnemyDead : public IEnemyBehaviour {
public:
    using IEnemyBehaviour::IEnemyBehaviour;

    int BehaviourId() const override { return EnemyState::DEAD; }
    bool NeedUpdate() const override { return false; }
    bool NeedCoroutine() const override { return false; }

    void Enter(bool refresh) override;
    void Exit() override {}

protected:
    /// Must end in Release.
    virtual void PlayDeath();
    /// The moment at which it breaks apart.
    virtual void OnDead();
    void Release();
};

}  // namespace BW::GamePlay
