#pragma once

#include <optional>

#include "framework/Namespaces.h"

/// Aiming.
namespace Orvik::Common::TrajectoryHelper {

/// Where to aim so that a straight shot meets a moving target. Where none can, the target itself.
Vec3 CalcInterceptPos(const Vec3& shooterPosition, const Vec3& shooterVelocity, float shotSpeed,
                      const Vec3& targetPosition, const Vec3& targetVelocity);

/// Seconds until the meeting; 0 when there is none, or the target stands still.
float CalcInterceptTime(float shotSpeed, const Vec3& targetRelativePosition, const Vec3& targetRelativeVelocity);

/// The pitch at which to throw, negative upwards, on the high arc or the flat one. None when out of reach.
std::optional<float> CalcAngleOfElevation(const Vec3& from, const Vec3& to, float speed, float gravity, bool highArc);

}  // namespace Orvik::Common::TrajectoryHelper
