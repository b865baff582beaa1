/*
 * Lets a behaviour's routine wait until the current battle is running.
 */
#include "characters/behaviours/IEnemyBehaviour.h"

#include "battle/flow/Battle.h"

namespace BW::GamePlay {

Wait IEnemyBehaviour::UntilBattleRuns() {
    return Until([] { return Battle::Instance()->IsRunning(); });
}

}  // namespace BW::GamePlay
