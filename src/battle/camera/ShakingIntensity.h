#pragma once

#include "framework/Namespaces.h"

namespace BW::GamePlay {

/// How hard the camera is shaken.
enum class ShakingIntensity { None, Light, Medium, Heavy };

}  // namespace BW::GamePlay
