/*
 * Converts between directions, angles in degrees and positions, and draws random points on circles
 * and spheres. The two-dimensional angles run from +x towards +y, while a yaw starts at +z and
 * runs towards +x, so sine and cosine swap places between the two groups. Degrees are turned into
 * radians in the `Deg` functions, which pass on to the `Rad` ones.
 */
#include "engine/math/Random.h"
#include "framework/math/MathHelper.h"

namespace Orvik::Common::MathHelper {

namespace {

Vec3 TurnFrom(const Vec3& axis, const Vec3& direction) {
    return Math::ToEuler(Math::FromToRotation(axis, direction));
}

Vec2 RandomDirection() {
    return Math::Normalized(Random::InsideUnitCircle());
}

}  // namespace

// The arc cosine carries no sign, so the order of the two directions does not matter: (1, 0, 0)
// and (0, 2, 0) give acos(0 / 2), which is 90.
float CalcAngle(const Vec3& dir1, const Vec3& dir2) {
    return std::acos(glm::dot(dir1, dir2) / (glm::length(dir1) * glm::length(dir2))) * 180 / Math::kPi;
}

float CalcAngle(const Vec2& direction) {
    return AtanDeg(direction.y, direction.x);
}

float AngleDeg(const Vec2& from, const Vec2& to) {
    return CalcAngle(to - from);
}

Vec3 CalcAngle360(const Vec3& fromDir, const Vec3& toDir) {
    return TurnFrom(Math::kForward, toDir - fromDir);
}

float CalcAngle360X(const Vec3& fromDir, const Vec3& toDir) {
    return TurnFrom(Math::kRight, toDir - fromDir).z;
}

float CalcAngle360Y(const Vec3& fromDir, const Vec3& toDir) {
    return CalcAngle360(fromDir, toDir).y;
}

float CalcAngle360Z(const Vec3& fromDir, const Vec3& toDir) {
    return TurnFrom(Math::kUp, toDir - fromDir).z;
}

// A positive pitch points down: 0 gives +z and 90 gives (0, -1, 0).
Vec3 DirOfXAngle(float pitch) {
    return {0, -SinDeg(pitch), CosDeg(pitch)};
}

Vec3 DirOfYAngle(float yaw) {
    return {SinDeg(yaw), 0, CosDeg(yaw)};
}

Vec3 DirOfZAngle(float roll) {
    return {-SinDeg(roll), CosDeg(roll), 0};
}

Vec3 DirOfAngle(const Vec3& eulerAngles) {
    return Math::FromEuler(eulerAngles) * Math::kForward;
}

Vec3 LeftDirection(const Vec3& forward, const Vec3& up) {
    return -RightDirection(forward, up);
}

// The cross product is not normalized. Forward +z with up +y gives -x, where `RightDirectionXZ`
// gives +x.
Vec3 RightDirection(const Vec3& forward, const Vec3& up) {
    return glm::cross(forward, up);
}

Vec3 LeftDirectionXZ(const Vec3& forward) {
    return -RightDirectionXZ(forward);
}

Vec3 RightDirectionXZ(const Vec3& forward) {
    return {forward.z, forward.y, -forward.x};
}

float Dot(Ref<SceneObject> root, Ref<SceneObject> target) {
    return glm::dot(root->Forward(), target->Position() - root->Position());
}

bool OnRightOrLeft(Ref<SceneObject> root, const Vec3& position) {
    return glm::dot(root->Right(), position - root->Position()) > 0;
}

Vec3 CalcPosition(const Vec3& root, float distance, const Vec3& direction) {
    return root + Math::Normalized(direction) * distance;
}

Vec2 GetPosOnCircle(float angle, float radius) {
    return Vec2(CosDeg(angle), SinDeg(angle)) * radius;
}

Vec3 GetPosOnCircle(const Vec3& root, float yaw, float radius) {
    return root + DirOfYAngle(yaw) * radius;
}

float WrapAngle(float angle) {
    // The remainder keeps the sign of the angle and stays within one turn, so a single correction
    // is enough: 270 becomes -90, and 540 becomes 180.
    angle = std::fmod(angle, 360.0f);
    return angle > 180 ? angle - 360 : angle < -180 ? angle + 360 : angle;
}

bool InAngle(const Vec2& a, const Vec2& b, float from, float to) {
    const float angle = AngleDeg(a, b);
    // The measured angle ends at 180, so the second test serves windows that reach past it: -170
    // lies in the window from 170 to 200 as 190.
    return (from <= angle && angle <= to) || (from <= angle + 360 && angle + 360 <= to);
}

bool InsideAngle(float angle, float minAngle, float maxAngle) {
    const float span = maxAngle - minAngle;
    // Both sides are measured from `minAngle`: 10 in the window from 350 to 380 compares 20 with
    // 30. Full turns are accepted first, because a span of 360 would repeat to 0.
    return span >= 360 || Math::Repeat(angle - minAngle, 360) <= Math::Repeat(span, 360);
}

float AtanDeg(float dy, float dx) {
    return Tad2Deg(AtanRad(dy, dx));
}

float AtanRad(float dy, float dx) {
    return std::atan2(dy, dx);
}

float SinDeg(float degrees) {
    return SinRad(Ded2Rad(degrees));
}

float CosDeg(float degrees) {
    return CosRad(Ded2Rad(degrees));
}

float TanDeg(float degrees) {
    return std::tan(Ded2Rad(degrees));
}

float SinRad(float radians) {
    return std::sin(radians);
}

float CosRad(float radians) {
    return std::cos(radians);
}

Vec3 RandomPointOnCircleEdge_XZ(const Vec3& center, float radius) {
    const Vec2 offset = RandomDirection() * radius;
    return center + Vec3(offset.x, 0, offset.y);
}

Vec3 RandomPointOnCircleEdge_XY(const Vec2& center, float radius) {
    return {center + RandomDirection() * radius, 0};
}

Vec3 RandomPointOnCircle_XZ(const Vec3& center, float radius) {
    // The radius is drawn first and the direction after it, so each call takes two draws.
    return RandomPointOnCircleEdge_XZ(center, Random::Range(0.0f, radius));
}

Vec3 RandomPointOnSphere(float radius) {
    return Random::Shuffling().OnUnitSphere() * radius;
}

}  // namespace Orvik::Common::MathHelper
