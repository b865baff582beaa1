#pragma once

#include "framework/Namespaces.h"

namespace BW::GamePlay {

/// Marks a piece of scenery that the block arena takes from the hub's pool.
class BlockDecoration : public Component {};

}  // namespace BW::GamePlay
