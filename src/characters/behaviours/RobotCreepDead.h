#pragma once

#include "characters/behaviours/EnemyDead.h"
#include "characters/enemies/EnemyController.h"

namespace BW::GamePlay {

/// Bursts at once, without a death clip.
class RobotCreepDead : public EnemyDead {
public:
    using EnemyDead::EnemyDead;

protected:
    void PlayDeath() override {
        m_Controller->PlayDeadFX();
        Release();
    }
};

/// A sentry goes the same way.
using SentryDead = RobotCreepDead;

}  // namespace BW::GamePlay
