#pragma once

#include "framework/Namespaces.h"

namespace BW::GamePlay {

/// The side from which the camera looks at the arena. North is +z, and east +x.
enum class Direction { None, North, South, West, East, WestNorth, EastNorth, WestSouth, EastSouth };

}  // namespace BW::GamePlay
