/*
 * Makes the hero's path agent known to the engine as a component.
 */
#include "characters/hero/PlayerAIPath.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(PlayerAIPath);

}  // namespace BW::GamePlay
