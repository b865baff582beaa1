#pragma once

#include "framework/math/MathHelper.h"

namespace Orvik::Common::MathExtension {

using MathHelper::Round;

/// 1, -1 or 0, of the argument's own type, so that a float sign scales like a float. Not-a-number gives 0.
template <class Number>
constexpr Number Sign(Number number) {
    return static_cast<Number>((number > 0) - (number < 0));
}

inline std::string ToBinary(int value, int bits) {
    return MathHelper::IntToBinary(value, bits);
}

/// Angles of 360 and more stay as they are.
inline float ToPositiveAngle(float angle) {
    return angle < 0 ? Math::Repeat(angle, 360) : angle;
}

inline Vec3 ToPositiveAngle(const Vec3& angles) {
    return {ToPositiveAngle(angles.x), ToPositiveAngle(angles.y), ToPositiveAngle(angles.z)};
}

inline float DistanceTo(const Vec3& from, const Vec3& to) {
    return glm::distance(from, to);
}

inline float DistanceTo(Ref<SceneObject> root, const Vec3& point) {
    return DistanceTo(root->Position(), point);
}

inline float DistanceTo(Ref<SceneObject> root, Ref<Component> target) {
    return DistanceTo(root, target->Owner().Position());
}

/// Axis by axis.
inline bool Approximately(const Vec3& a, const Vec3& b) {
    return Math::Approximately(a.x, b.x) && Math::Approximately(a.y, b.y) && Math::Approximately(a.z, b.z);
}

}  // namespace Orvik::Common::MathExtension
