#include "engine/physics/geometry/Solid.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/geometry/BulletShapes.h"

namespace Engine {
namespace {

/// How far a ray from outside goes to enter a ball about the origin. `direction` may have any length.
std::optional<float> EnterBall(Vec3 origin, Vec3 direction, float radius) {
    float speedSquared = glm::dot(direction, direction);
    float approach = -glm::dot(origin, direction);
    float discriminant = approach * approach - speedSquared * (glm::dot(origin, origin) - radius * radius);
    if (approach <= 0 || discriminant < 0) return {};
    return (approach - std::sqrt(discriminant)) / speedSquared;
}

/// In the capsule's own space, as a ball that sits at the height where the ray meets the cylinder.
std::optional<SurfaceHit> EnterCapsule(Vec3 origin, Vec3 direction, float halfLength, float radius) {
    const Vec3 flat(1, 0, 1);
    float toCylinder = std::max(EnterBall(origin * flat, direction * flat, radius).value_or(0), 0.0f);
    Vec3 point = origin + direction * toCylinder;
    Vec3 ball(0, std::clamp(point.y, -halfLength, halfLength), 0);

    std::optional<float> distance =
        toCylinder > 0 && ball.y == point.y ? toCylinder : EnterBall(origin - ball, direction, radius);
    if (!distance) return {};
    point = origin + direction * *distance;
    return SurfaceHit{*distance, point, (point - ball) / radius};
}

/// In the box's own space.
std::optional<SurfaceHit> EnterBox(Vec3 origin, Vec3 direction, Vec3 halfExtents) {
    SurfaceHit hit{.distance = -1};
    float exit = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < 1e-6f) {
            if (std::abs(origin[axis]) > halfExtents[axis] + Solid::kGrazing) return {};
            continue;
        }
        float side = direction[axis] > 0 ? -1.0f : 1.0f;
        float entry = (side * halfExtents[axis] - origin[axis]) / direction[axis];
        exit = std::min(exit, (-side * halfExtents[axis] - origin[axis]) / direction[axis]);
        if (entry <= hit.distance) continue;
        hit = {.distance = entry};
        hit.normal[axis] = side;
    }
    if (hit.distance < 0 || hit.distance > exit) return {};
    return hit;
}

}  // namespace

Vec3 Solid::Reach() const {
    if (IsSphere()) return Vec3(radius);
    glm::mat3 axes = glm::mat3_cast(rotation);
    return glm::abs(axes[0]) * core.x + glm::abs(axes[1]) * core.y + glm::abs(axes[2]) * core.z + radius;
}

Vec3 Solid::ClosestCorePoint(Vec3 point) const {
    if (IsSphere()) return center;
    return center + rotation * glm::clamp(glm::conjugate(rotation) * (point - center), -core, core);
}

Vec3 Solid::ClosestPoint(Vec3 point) const {
    Vec3 onCore = ClosestCorePoint(point);
    float distance = glm::distance(point, onCore);
    return distance <= radius ? point : onCore + (point - onCore) * (radius / distance);
}

bool Solid::Overlaps(const Solid& other) const {
    // The allowance covers the rounding of a point that lies inside a turned box.
    float reach = radius + other.radius + 1e-5f;
    if (IsSphere()) return glm::distance(center, other.ClosestCorePoint(center)) <= reach;
    if (other.IsSphere()) return other.Overlaps(*this);

    // Cores whose bounding boxes lie farther apart than that are apart for certain; the distance routine is dearer,
    // and its answers near a touch are the ones that count. A leaf's bounds in the index are padded, so such pairs
    // are common among the candidates.
    constexpr float kSurelyApart = 0.01f;
    const Vec3 gap = glm::abs(center - other.center) - (Reach() - radius) - (other.Reach() - other.radius);
    if (glm::length(glm::max(gap, Vec3(0))) > reach + kSurelyApart) return false;

    SolidShape mine(*this);
    SolidShape theirs(other);
    btGjkEpaSolver2::sResults cores;
    bool apart = btGjkEpaSolver2::Distance(&mine, PoseOf(*this), &theirs, PoseOf(other), {1, 0, 0}, cores);
    return !apart || cores.distance <= reach;
}

std::optional<SurfaceHit> Solid::Raycast(Vec3 origin, Vec3 direction, float maxDistance) const {
    Quat toLocal = glm::conjugate(rotation);
    Vec3 localOrigin = toLocal * (origin - center);
    if (glm::distance(localOrigin, glm::clamp(localOrigin, -core, core)) < radius) return {};

    std::optional<SurfaceHit> hit = radius > 0 ? EnterCapsule(localOrigin, toLocal * direction, core.y, radius)
                                               : EnterBox(localOrigin, toLocal * direction, core);
    if (!hit || hit->distance > maxDistance) return {};
    return SurfaceHit{hit->distance, origin + direction * hit->distance, rotation * hit->normal};
}

}  // namespace Engine
