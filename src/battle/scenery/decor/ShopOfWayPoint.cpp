/*
 * Registers the way point, whose fields all come from ShopPoint.
 */
#include "battle/scenery/decor/ShopOfWayPoint.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(ShopOfWayPoint);

}  // namespace BW::GamePlay
