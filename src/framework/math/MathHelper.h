#pragma once

#include <span>

#include "engine/math/Bounds.h"
#include "framework/Namespaces.h"

namespace Engine {
class Camera;
}

/// Angles are in degrees unless a name says otherwise. Nothing guards against degenerate input.
namespace Orvik::Common::MathHelper {

// Angles and directions

/// Between two directions. Not a number for a zero vector, and at times for parallel ones.
float CalcAngle(const Vec3& dir1, const Vec3& dir2);

/// From -180 to 180, counted from +x.
float CalcAngle(const Vec2& direction);
float AngleDeg(const Vec2& from, const Vec2& to);

// Euler angles, from 0 to 360, of the shortest turn from a world axis onto `toDir - fromDir`.
Vec3 CalcAngle360(const Vec3& fromDir, const Vec3& toDir);    ///< From forward.
float CalcAngle360X(const Vec3& fromDir, const Vec3& toDir);  ///< The roll, from right.
float CalcAngle360Y(const Vec3& fromDir, const Vec3& toDir);  ///< The yaw, from forward.
float CalcAngle360Z(const Vec3& fromDir, const Vec3& toDir);  ///< The roll, from up.

Vec3 DirOfXAngle(float pitch);
Vec3 DirOfYAngle(float yaw);

/// World up, rolled about the forward axis.
Vec3 DirOfZAngle(float roll);
Vec3 DirOfAngle(const Vec3& eulerAngles);

/// Named as seen by someone who faces the object: the opposite of the XZ forms, which are the object's own sides.
Vec3 LeftDirection(const Vec3& forward, const Vec3& up);
Vec3 RightDirection(const Vec3& forward, const Vec3& up);
Vec3 LeftDirectionXZ(const Vec3& forward);
Vec3 RightDirectionXZ(const Vec3& forward);

/// How far the target lies ahead of the root; negative behind it.
float Dot(Ref<SceneObject> root, Ref<SceneObject> target);

/// True on the root's right.
bool OnRightOrLeft(Ref<SceneObject> root, const Vec3& position);

Vec3 CalcPosition(const Vec3& root, float distance, const Vec3& direction);
Vec2 GetPosOnCircle(float angle, float radius);
Vec3 GetPosOnCircle(const Vec3& root, float yaw, float radius);

/// Into the range from -180 to 180, both of which stay as they are.
float WrapAngle(float angle);

/// Whether the direction from a to b lies in the window.
bool InAngle(const Vec2& a, const Vec2& b, float from, float to);

/// Whether turning upwards from `minAngle` meets the angle no later than `maxAngle`, whole turns aside.
bool InsideAngle(float angle, float minAngle, float maxAngle);

constexpr float Ded2Rad(float degrees) {
    return degrees * 0.017453292f;
}

constexpr float Tad2Deg(float radians) {
    return radians * 57.29578f;
}

float AtanDeg(float dy, float dx);
float AtanRad(float dy, float dx);
float SinDeg(float degrees);
float CosDeg(float degrees);
float TanDeg(float degrees);
float SinRad(float radians);
float CosRad(float radians);

// Random points

Vec3 RandomPointOnCircleEdge_XZ(const Vec3& center, float radius);
Vec3 RandomPointOnCircleEdge_XY(const Vec2& center, float radius);

/// Inside the circle, and denser near its centre.
Vec3 RandomPointOnCircle_XZ(const Vec3& center, float radius);
Vec3 RandomPointOnSphere(float radius);

// Plane geometry

constexpr int Intersection_OUT_SIDE = 0;
constexpr int Intersection_IN_SIDE = 1;
constexpr int Intersection_CUT = 2;

float Area(const Vec2& a, const Vec2& b, const Vec2& c);

/// In the triangle or on its edge, with no tolerance.
bool IsInside(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& point);

/// Whether `from` and `to` lie strictly on opposite sides of the line through the origin along `mid`.
bool IsBetween(const Vec2& from, const Vec2& to, const Vec2& mid);
bool IsBetweenXZ(const Vec3& from, const Vec3& to, const Vec3& mid);

/// False unless all three share one coordinate.
bool IsBetween(const Vec3& from, const Vec3& to, const Vec3& mid);

float DistancePointToLineSegment(const Vec2& point, const Vec2& a, const Vec2& b);

/// 0 inside the four corners.
float DistanceToRectangle(const std::array<Vec2, 4>& screenPoints, const Vec2& point);
float DistanceToRectangle(const std::array<Vec3, 4>& worldPoints, const Vec2& screenPoint, const Camera& camera);

/// Whether the segments 1-2 and 3-4 meet. Parallel ones never do.
bool LineLine(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);

/// Whether the segment meets a side of the rectangle.
bool CheckLineIntersect(const Vec2& lineStart, const Vec2& lineEnd, const Box2& rect);

bool IsPointInsideEllipse(const Vec2& point, const Vec2& center, const Vec2& semiAxes);
bool IsPointInsideEllipse(const Vec2& point, const Vec2& center, float rx, float ry);

/// One of the `Intersection_` constants, for the segment from a1 to a2.
int IntersectEllipseLine(const Vec2& center, float rx, float ry, const Vec2& a1, const Vec2& a2);
bool IntersectEllipseRectangle(const Vec2& center, float rx, float ry, const Box2& rect);
bool RectInsideEllipse(const Vec2& center, float rx, float ry, const Box2& rect);

/// Whether a side cuts or lies in the ellipse, and a corner lies in the window of angles. On the left side the
/// window is turned by 180.
bool IntersectOrOverlapEllipseRectangle(const Vec2& center, float rx, float ry, const Box2& rect, float fromAngle,
                                        float toAngle, bool rightSide, bool drawBox = false);

/// As debug lines.
void DrawEllipse(const Vec2& center, float width, float height, Color color, float duration);

/// The centres of the tiles, with x in the outer loop.
List<Vec3> GridNodesXZ(const Vec3& rootPos, int width, int length, float tileSize, bool rootIsCenter = false);

/// -1, 0 or 1: by x, then y, then z.
int VectorCompareXYZ(const Vec3& a, const Vec3& b);
Vec3 Max(const Vec3& a, const Vec3& b);

// Numbers

/// To that many decimals. Halves go to the even neighbour.
float Round(float value, int decimals);
Vec2 Round(const Vec2& value, int decimals);
Vec3 Round(const Vec3& value, int decimals);

/// The factor is not clamped.
float Lerp(float from, float to, float factor);

int ClampIndex(int value, int count);
int RepeatIndex(int value, int count);

// These two wrap round on overflow.
int Sum(const List<int>& numbers);
int Factorial(int value);

/// A weighted draw that gives -1 when nothing is hit. Those of `Randomize` always give an index.
int GetRandomIndexFromChances(std::span<const float> chances);
int GetRandomIndexFromChances(std::span<const int> chances);

/// The base at level 1, and `grow` per cent more at each level after; 0 below level 1.
float CalcCompoundingValue(float base, float grow, int level);

/// The base whose compounding values over all levels add up to the total, less `surplus` per cent.
float CalcBaseValue(int maxLevel, float totalValue, float valueGrow, float surplus);

/// The low bits, with a blank before each of the three low bytes.
std::string IntToBinary(int value, int bits);

/// 15 for whatever is no hexadecimal digit.
int HexToDecimal(char digit);
char DecimalToHexChar(int number);
std::string DecimalToHex8(int number);
std::string DecimalToHex24(int number);
std::string DecimalToHex32(int number);

}  // namespace Orvik::Common::MathHelper
