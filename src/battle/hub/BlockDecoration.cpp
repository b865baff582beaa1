/*
 * Registers the component type, which adds no behaviour of its own.
 */
#include "battle/hub/BlockDecoration.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(BlockDecoration);

}  // namespace BW::GamePlay
