#pragma once

#include "framework/Namespaces.h"

namespace BW {

/// The colours and the vegetation of a map, on the world map and in its arenas.
enum class MapTheme { Green, Blue, Purple, BlackWhite, Yellow, Orange, White };

constexpr int kMapThemeCount = 7;

}  // namespace BW
