/*
 * Solves two aiming problems: where a straight shot meets a moving target, and at what pitch a
 * shot under gravity passes through a point. Both come down to a quadratic equation whose negative
 * discriminant means that there is no solution.
 */
#include "framework/math/TrajectoryHelper.h"

#include "framework/math/MathHelper.h"

namespace Orvik::Common::TrajectoryHelper {

Vec3 CalcInterceptPos(const Vec3& shooterPosition, const Vec3& shooterVelocity, float shotSpeed,
                      const Vec3& targetPosition, const Vec3& targetVelocity) {
    // Seen from the shooter, only the relative velocity counts. A time of 0 leaves the target's
    // present position as the result.
    const Vec3 velocity = targetVelocity - shooterVelocity;
    return targetPosition + CalcInterceptTime(shotSpeed, targetPosition - shooterPosition, velocity) * velocity;
}

float CalcInterceptTime(float shotSpeed, const Vec3& targetRelativePosition, const Vec3& targetRelativeVelocity) {
    constexpr float kNegligible = 0.001f;
    const float sqrSpeed = Math::SqrLength(targetRelativeVelocity);
    if (sqrSpeed < kNegligible) return 0;

    // Sets the target's distance after t equal to the shot's path. For a target 30 ahead, fleeing
    // at 10 from a shot of 20, the roots are -1 and 3, and 3 is taken.
    const float a = sqrSpeed - shotSpeed * shotSpeed;
    const float b = 2 * glm::dot(targetRelativeVelocity, targetRelativePosition);
    const float c = Math::SqrLength(targetRelativePosition);

    // A shot no faster than its target meets it only if that is coming closer.
    if (std::abs(a) < kNegligible) return b < 0 ? -c / b : 0;

    const float discriminant = b * b - 4 * a * c;
    if (discriminant < 0) return 0;
    const float root = std::sqrt(discriminant);
    // A negative `a` swaps the order of the roots, so they are sorted here.
    const auto [earlier, later] = std::minmax({(-b + root) / (2 * a), (-b - root) / (2 * a)});
    return earlier > 0 ? earlier : std::max(later, 0.0f);
}

std::optional<float> CalcAngleOfElevation(const Vec3& from, const Vec3& to, float speed, float gravity, bool highArc) {
    const float distance = glm::length(Math::Flat(to - from));
    const float rise = to.y - from.y;
    const float sqrSpeed = speed * speed;
    const float reserve = sqrSpeed * sqrSpeed - gravity * (gravity * distance * distance + 2 * rise * sqrSpeed);
    if (reserve < 0) return std::nullopt;

    // The larger sum gives the steeper arc. An upward shot comes out negative, as in
    // `DirOfXAngle`.
    const float root = highArc ? std::sqrt(reserve) : -std::sqrt(reserve);
    // Unlike a quotient, this stays a number for a target straight above or on the spot.
    return -MathHelper::AtanDeg(gravity < 0 ? -(sqrSpeed + root) : sqrSpeed + root, std::abs(gravity) * distance);
}

}  // namespace Orvik::Common::TrajectoryHelper
