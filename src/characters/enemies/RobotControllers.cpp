/*
 * Registers the robots and picks their behaviours for attacking and dying. Each override handles
 * the states it changes and hands the rest to its base class.
 */
#include "characters/enemies/RobotControllers.h"

#include "characters/behaviours/RobotCreepDead.h"
#include "characters/behaviours/RobotOrbAttack.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(RobotCreepController);
REGISTER_COMPONENT(RobotEmokController);
REGISTER_COMPONENT(RobotOrbController);
REGISTER_COMPONENT(RobotRollerController);
REGISTER_COMPONENT(RobotTankerController);

Shared<IEnemyBehaviour> RobotCreepController::CreateBehaviour(int state) {
    if (state == EnemyState::DEAD) return MakeShared<RobotCreepDead>(this);
    return EnemyController::CreateBehaviour(state);
}

// Death is left to the creep's override, which supplies the burst.
Shared<IEnemyBehaviour> RobotOrbController::CreateBehaviour(int state) {
    if (state == EnemyState::ATTACK) return MakeShared<RobotOrbAttack>(this);
    return RobotCreepController::CreateBehaviour(state);
}

// The base here is the plain enemy, so the burst has to be chosen again rather than inherited.
Shared<IEnemyBehaviour> RobotRollerController::CreateBehaviour(int state) {
    if (state == EnemyState::ATTACK) return MakeShared<RobotOrbAttack>(this);
    if (state == EnemyState::DEAD) return MakeShared<RobotCreepDead>(this);
    return EnemyController::CreateBehaviour(state);
}

}  // namespace BW::GamePlay
