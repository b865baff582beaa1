#pragma once

#include "characters/behaviours/EnemyAttack.h"

namespace BW::GamePlay {

/// The attack state of robots that are slow to aim.
class RobotOrbAttack : public EnemyAttack {
public:
    using EnemyAttack::EnemyAttack;

protected:
    float ROTATION_AIM_SPEED() const override { return 200; }
    float ROTATION_ATK_SPEED() const override { return 50; }
    float CHECK_TARGET_COUNTDOWN() const override { return 1; }
};

}  // namespace BW::GamePlay
