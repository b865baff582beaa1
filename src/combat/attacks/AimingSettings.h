#pragma once

#include <optional>

#include "framework/Namespaces.h"

namespace BW::GamePlay {

/// Where an attack aims. An empty one aims the way that the owner faces.
struct AimingSettings {
    /// A yaw that overrides the owner's.
    std::optional<float> fixedAngle;
    // The target, as it was when the attack was triggered.
    std::optional<Vec3> targetPos;
    std::optional<Vec3> targetMoveSpeed;
};

}  // namespace BW::GamePlay
