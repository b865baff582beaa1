#pragma once

#include "characters/enemies/EnemyController.h"

namespace BW::GamePlay {

// The families of robots, which differ in how they aim and how they die.

/// Bursts the moment it dies.
class RobotCreepController : public EnemyController {
protected:
    Shared<IEnemyBehaviour> CreateBehaviour(int state) override;
};

class RobotEmokController : public RobotCreepController {};

/// Is also slow to aim.
class RobotOrbController : public RobotCreepController {
protected:
    Shared<IEnemyBehaviour> CreateBehaviour(int state) override;
};

/// Aims as slowly as an orb, and bursts as a creep does, but is of neither family.
class RobotRollerController : public EnemyController {
protected:
    Shared<IEnemyBehaviour> CreateBehaviour(int state) override;
};

/// Plays its death clip, as a plain enemy does.
class RobotTankerController : public EnemyController {};

}  // namespace BW::GamePlay
