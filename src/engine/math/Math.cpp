/*
 * Implements the scalar, vector and rotation helpers, with angles in degrees that become radians
 * only around the trigonometric calls. Rotations build on each other: FromEuler and FromToRotation
 * end in AngleAxis, LookRotation falls back to FromToRotation, and the vector Slerp scales such a
 * turn. Normalized and IsZero catch vectors too short to have a direction.
 */
#include "engine/math/Math.h"

#include <climits>
#include <cmath>

namespace Engine {

namespace Math {

namespace {

constexpr float kTiny = 1e-5f;

Vec3 AnyPerpendicular(const Vec3& direction) {
    // The vertical where it can be, so that level things turn round on the level.
    const Vec3 reference = std::abs(direction.y) < 0.99f ? kUp : kRight;
    // Taking away the part along the direction leaves a vector at a right angle to it.
    return Normalized(reference - direction * glm::dot(reference, direction));
}

}  // namespace

float Round(float value) {
    return std::nearbyint(value);
}

int TruncToInt(double value) {
    // Clamping comes before the cast, since converting a double outside the range of int is
    // undefined.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp(value, INT_MIN, INT_MAX));
}

int RoundToInt(double value) {
    return TruncToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return TruncToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncToInt(std::ceil(value));
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can make a tiny negative value wrap to the length itself, which has to count as 0.
    // A value of -30 in 360 gives 330.
    return wrapped > 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes
    // -20.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

bool Approximately(float a, float b) {
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

bool Approximately(const Vec3& a, const Vec3& b) {
    return IsZero(a - b);
}

bool IsZero(const Vec3& vector) {
    return SqrLength(vector) < kTiny * kTiny;
}

float SqrLength(const Vec2& vector) {
    return glm::dot(vector, vector);
}

float SqrLength(const Vec3& vector) {
    return glm::dot(vector, vector);
}

Vec2 Normalized(const Vec2& vector) {
    const float length = glm::length(vector);
    return length > kTiny ? vector / length : Vec2();
}

Vec3 Normalized(const Vec3& vector) {
    const float length = glm::length(vector);
    return length > kTiny ? vector / length : Vec3();
}

float MoveTowards(float from, float to, float step) {
    return std::abs(to - from) <= step ? to : from + (to > from ? step : -step);
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float step) {
    const float distance = glm::distance(from, to);
    return distance <= step || distance == 0 ? to : from + (to - from) / distance * step;
}

float Angle(const Vec3& a, const Vec3& b) {
    if (IsZero(a) || IsZero(b)) return 0;
    // Both terms carry the product of the lengths, so the vectors need not be normalized, and
    // atan2 stays precise near 0 and 180, where acos does not.
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * kRadToDeg;
}

float Angle(const Quat& a, const Quat& b) {
    const Quat between = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // turn.
    return 2 * std::atan2(glm::length(Vec3(between.x, between.y, between.z)), std::abs(between.w)) * kRadToDeg;
}

Vec3 Slerp(const Vec3& from, const Vec3& to, float t) {
    if (t >= 1) return to;
    if (IsZero(from) || IsZero(to)) return Lerp(from, to, t);
    const Quat turn = Slerp(Quat(), FromToRotation(from, to), t);
    return turn * Normalized(from) * Lerp(glm::length(from), glm::length(to), t);
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return t >= 1 ? to : glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(const Quat& from, const Quat& to, float step) {
    const float angle = Angle(from, to);
    // The lower limit also keeps a zero angle out of the division. An angle of 90 with a step of
    // 30 gives a t of 1/3.
    return angle <= std::max(step, 1e-3f) ? to : Slerp(from, to, step / angle);
}

Quat FromEuler(const Vec3& angles) {
    return FromYaw(angles.y) * AngleAxis(angles.x, kRight) * AngleAxis(angles.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
    const Vec3 right = rotation * kRight;
    const Vec3 up = rotation * kUp;
    const Vec3 forward = rotation * kForward;
    const float level = glm::length(Flat(forward));

    // Looking straight up or down, yaw and roll are the same turn: call it yaw.
    const bool vertical = level < 1e-4f;
    // Pitch is measured against the level length, so it stays within 90 degrees either way; 30
    // degrees up is -30, which comes out as 330.
    const Vec3 radians(std::atan2(-forward.y, level),
                       vertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z),
                       vertical ? 0 : std::atan2(right.y, up.y));
    const Vec3 degrees = radians * kRadToDeg;
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat FromYaw(float yaw) {
    return AngleAxis(yaw, kUp);
}

Quat AngleAxis(float angle, const Vec3& axis) {
    return angle == 0 || IsZero(axis) ? Quat() : glm::angleAxis(angle * kDegToRad, Normalized(axis));
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 ahead = Normalized(forward);
    if (IsZero(ahead)) return {};
    const Vec3 right = Normalized(glm::cross(up, ahead));
    // Forward runs along up, or up is zero, so there is no right axis to build on; the direct turn
    // is used instead.
    if (IsZero(right)) return FromToRotation(kForward, ahead);
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(ahead, right), ahead)));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    const Vec3 axis = glm::cross(Normalized(from), Normalized(to));
    // The cross product vanishes for opposite directions too. Half a turn about any perpendicular
    // axis then reaches the target, while equal directions have an angle of 0 and give the
    // identity.
    return AngleAxis(Angle(from, to), IsZero(axis) ? AnyPerpendicular(Normalized(from)) : axis);
}

float YawOf(const Vec3& direction) {
    return Repeat(std::atan2(direction.x, direction.z) * kRadToDeg, 360);
}

Vec3 DirectionOfYaw(float yaw) {
    return {std::sin(yaw * kDegToRad), 0, std::cos(yaw * kDegToRad)};
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The columns apply scale first, then rotation, then position.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace Math

void Codec<Quat>::Read(const Reader& reader, Quat& value) {
    Vec3 angles;
    reader.Floats({&angles.x, 3});
    value = Math::FromEuler(angles);
}

Json Codec<Quat>::Write(const Quat& value, JsonMode mode) {
    return Codec<Vec3>::Write(Math::ToEuler(value), mode);
}

}  // namespace Engine
