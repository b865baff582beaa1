#pragma once

#include "framework/Namespaces.h"

namespace BW::GamePlay {

/// What can lie on the ground for the hero to pick up.
enum class LootType { BattleExp, Chest, Gold, Gem, Life, Secret };

}  // namespace BW::GamePlay
