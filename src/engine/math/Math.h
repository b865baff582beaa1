#pragma once

#include <numbers>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Codec.h"

namespace Engine {

// The world is left-handed: y is up, yaw 0 looks along +z, yaw 90 along +x, and a positive pitch looks down.
// Vectors start as zero, and rotations as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Vec3i = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Angles are in degrees throughout. Nothing here gives NaN for a zero vector.
namespace Math {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kDegToRad = kPi / 180;
constexpr float kRadToDeg = 180 / kPi;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

/// Unlike std::clamp, crossed bounds are allowed; the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> lowest, std::type_identity_t<T> highest) {
    return value < lowest ? lowest : value > highest ? highest : value;
}

constexpr float Clamp01(float value) {
    return value > 1 ? 1 : value > 0 ? value : 0;
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const std::type_identity_t<T>& to, float t) {
    static_assert(!std::is_integral_v<T>);
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where a value lies between two others, from 0 to 1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Halves go to the even neighbour.
float Round(float value);

// NaN gives 0, and values out of range give the nearest int.
int TruncToInt(double value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

/// Wraps into [0, length).
float Repeat(float value, float length);

/// The shortest turn, from -180 to 180.
float DeltaAngle(float from, float to);

bool Approximately(float a, float b);

/// Closer than 1e-5.
bool Approximately(const Vec3& a, const Vec3& b);
bool IsZero(const Vec3& vector);

float SqrLength(const Vec2& vector);
float SqrLength(const Vec3& vector);

/// Zero stays zero.
Vec2 Normalized(const Vec2& vector);
Vec3 Normalized(const Vec3& vector);

/// The same vector on the ground plane.
inline Vec3 Flat(const Vec3& vector) {
    return {vector.x, 0, vector.z};
}

float MoveTowards(float from, float to, float step);
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float step);

/// From 0 to 180.
float Angle(const Vec3& a, const Vec3& b);
float Angle(const Quat& a, const Quat& b);

/// Turns the direction and blends the length. Clamps t.
Vec3 Slerp(const Vec3& from, const Vec3& to, float t);
Quat Slerp(const Quat& from, const Quat& to, float t);

/// Gives exactly `to` once it is within the step.
Quat RotateTowards(const Quat& from, const Quat& to, float step);

/// Pitch (x), yaw (y) and roll (z); roll applies first and yaw last.
Quat FromEuler(const Vec3& angles);

/// Each angle from 0 to 360.
Vec3 ToEuler(const Quat& rotation);

Quat FromYaw(float yaw);
Quat AngleAxis(float angle, const Vec3& axis);
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
Quat FromToRotation(const Vec3& from, const Vec3& to);

/// From 0 to 360.
float YawOf(const Vec3& direction);
Vec3 DirectionOfYaw(float yaw);

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale);

}  // namespace Math

/// An array of numbers, or one number for all of them.
template <glm::length_t kSize, class Scalar>
struct Codec<glm::vec<kSize, Scalar>> : ClonedByCopy<glm::vec<kSize, Scalar>> {
    static void Read(const Reader& reader, glm::vec<kSize, Scalar>& value) {
        glm::vec<kSize, float> numbers(static_cast<float>(reader.Value().AsNumber()));
        if (!reader.Value().IsNumber()) reader.Floats({&numbers.x, kSize});
        value = numbers;
    }

    static Json Write(const glm::vec<kSize, Scalar>& value, JsonMode) {
        Json array;
        for (glm::length_t i = 0; i < kSize; ++i) array.Push(value[i]);
        return array;
    }
};

/// Pitch, yaw and roll.
template <>
struct Codec<Quat> : ClonedByCopy<Quat> {
    static void Read(const Reader& reader, Quat& value);
    static Json Write(const Quat& value, JsonMode mode);
};

}  // namespace Engine
