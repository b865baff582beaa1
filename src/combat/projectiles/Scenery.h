#pragma once

#include <optional>

#include "framework/Namespaces.h"

/// The walls and the ground, as the shots see them.
namespace BW::GamePlay::Scenery {

/// By its tag, whatever a shot's settings say about piercing.
bool IsScenery(const SceneObject& object);

/// The height at which a trail's blast stands, when there is ground within 3 units below the point.
std::optional<float> GroundBelow(Vec3 point);

}  // namespace BW::GamePlay::Scenery
