/*
 * Registers a marker component that has no data or behaviour of its own.
 */
#include "characters/enemies/SentryPlatform.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(SentryPlatform);

}  // namespace BW::GamePlay
