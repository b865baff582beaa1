#pragma once

#include <optional>

#include "framework/Namespaces.h"

namespace BW::GamePlay {

/// Seconds before the first blast of a shot that leaves a trail of them.
constexpr float kFirstBlastDelay = 0.01f;

/// The height at which a trail's blast stands, when there is ground within 3 units below the point.
std::optional<float> GroundBelow(Vec3 point);

}  // namespace BW::GamePlay
