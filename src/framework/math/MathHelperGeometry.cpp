/*
 * Tests and measures flat shapes: triangles, segments, rectangles and ellipses, with a few helpers
 * for grids and vectors at the end. Rectangle questions are broken down into their four sides,
 * which `CountSides` feeds to a test for a single segment, and the count decides the answer. The
 * ellipse checks all rest on `IntersectEllipseLine`, which sorts a segment into outside, inside or
 * cutting.
 */
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "framework/math/MathHelper.h"

namespace Orvik::Common::MathHelper {

namespace {

using Corners = std::array<Vec2, 4>;

// The corners go round the rectangle, so that neighbours in the array form a side. In another
// order `CountSides` would test diagonals.
Corners CornersOf(const Box2& rect) {
    return {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)};
}

/// For how many sides `test(start, end)` holds.
int CountSides(const Corners& corners, auto test) {
    int count = 0;
    // The remainder closes the loop, with the last side running from corner 3 back to corner 0. No
    // side is skipped once a test holds, and `DistanceToRectangle` needs that to find its minimum.
    for (std::size_t i = 0; i < corners.size(); ++i) count += test(corners[i], corners[(i + 1) % corners.size()]);
    return count;
}

int CountSidesThatAre(int intersection, const Vec2& center, float rx, float ry, const Box2& rect) {
    return CountSides(CornersOf(rect), [&](const Vec2& start, const Vec2& end) {
        return IntersectEllipseLine(center, rx, ry, start, end) == intersection;
    });
}

// Not-a-number and infinity both fail here, which is how `LineLine` turns down parallel segments.
bool IsUnit(float t) {
    return t >= 0 && t <= 1;
}

}  // namespace

// The absolute value makes the winding irrelevant. For (0, 0), (4, 0) and (0, 3) the sum is 12 and
// the area 6.
float Area(const Vec2& a, const Vec2& b, const Vec2& c) {
    return std::abs(a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y)) / 2;
}

// The point splits the triangle into three smaller ones. Their areas add up to the whole for a
// point inside, and to more for one outside.
bool IsInside(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& point) {
    return Area(a, b, c) == Area(point, b, c) + Area(a, point, c) + Area(a, b, point);
}

// The two factors are cross products with `mid`, and their signs tell the sides apart. From (1, 0)
// to (0, 1) with `mid` at (1, 1) they are -1 and 1, so the result is true; a direction along the
// line gives 0 and so false.
bool IsBetween(const Vec2& from, const Vec2& to, const Vec2& mid) {
    return (from.y * mid.x - from.x * mid.y) * (to.y * mid.x - to.x * mid.y) < 0;
}

bool IsBetweenXZ(const Vec3& from, const Vec3& to, const Vec3& mid) {
    return IsBetween(Vec2(from.x, from.z), Vec2(to.x, to.z), Vec2(mid.x, mid.z));
}

bool IsBetween(const Vec3& from, const Vec3& to, const Vec3& mid) {
    for (int axis = 0; axis < 3; ++axis) {
        // Drops the shared axis and keeps the other two. Their order may flip the sign of both
        // cross products, which leaves the sign of the product alone.
        const auto flat = [axis](const Vec3& v) { return Vec2(v[(axis + 1) % 3], v[(axis + 2) % 3]); };
        if (from[axis] == to[axis] && to[axis] == mid[axis]) return IsBetween(flat(from), flat(to), flat(mid));
    }
    return false;
}

float DistancePointToLineSegment(const Vec2& point, const Vec2& a, const Vec2& b) {
    const float sqrLength = Math::SqrLength(b - a);
    // The quotient is the place of the point's projection along the segment: for (3, 4) and a
    // segment from (0, 0) to (6, 0) it is 18 / 36, and the distance is 4. A segment of no length
    // would divide by zero, so `a` stands in for it.
    return glm::distance(point, sqrLength == 0 ? a : Math::Lerp(a, b, glm::dot(point - a, b - a) / sqrLength));
}

float DistanceToRectangle(const Corners& screenPoints, const Vec2& point) {
    float nearest = std::numeric_limits<float>::max();
    const int crossings = CountSides(screenPoints, [&](const Vec2& a, const Vec2& b) {
        nearest = std::min(nearest, DistancePointToLineSegment(point, a, b));
        // Counts the sides that a ray towards +x crosses; an odd count means inside. The strict
        // comparison on both ends counts a shared corner once, and keeps level sides away from the
        // division by their height.
        return (a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y);
    });
    return crossings % 2 == 1 ? 0 : nearest;
}

float DistanceToRectangle(const std::array<Vec3, 4>& worldPoints, const Vec2& screenPoint, const Camera& camera) {
    Corners corners;
    std::ranges::transform(worldPoints, corners.begin(), [&](const Vec3& p) { return Vec2(camera.WorldToScreen(p)); });
    return DistanceToRectangle(corners, screenPoint);
}

bool LineLine(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4) {
    // It is 0 for parallel segments. The quotients below are the places of the meeting point along
    // 1-2 and 3-4, and both must lie from 0 to 1, ends included.
    const float denominator = (x2 - x1) * (y4 - y3) - (y2 - y1) * (x4 - x3);
    return IsUnit(((y1 - y3) * (x4 - x3) - (x1 - x3) * (y4 - y3)) / denominator) &&
           IsUnit(((x2 - x1) * (y1 - y3) - (y2 - y1) * (x1 - x3)) / denominator);
}

bool CheckLineIntersect(const Vec2& lineStart, const Vec2& lineEnd, const Box2& rect) {
    const auto meets = [&](const Vec2& a, const Vec2& b) {
        return LineLine(lineStart.x, lineStart.y, lineEnd.x, lineEnd.y, a.x, a.y, b.x, b.y);
    };
    // A segment wholly inside the rectangle meets no side and gives false.
    return CountSides(CornersOf(rect), meets) > 0;
}

bool IsPointInsideEllipse(const Vec2& point, const Vec2& center, const Vec2& semiAxes) {
    // Dividing by the semi-axes turns the ellipse into a unit circle. The axes are checked first
    // to avoid dividing by zero, and a point on the outline counts as outside.
    return semiAxes.x > 0 && semiAxes.y > 0 && Math::SqrLength((point - center) / semiAxes) < 1;
}

bool IsPointInsideEllipse(const Vec2& point, const Vec2& center, float rx, float ry) {
    return IsPointInsideEllipse(point, center, {rx, ry});
}

int IntersectEllipseLine(const Vec2& center, float rx, float ry, const Vec2& a1, const Vec2& a2) {
    const Vec2 origin = a1 - center;
    const Vec2 direction = a2 - a1;
    const Vec2 squares(rx * rx, ry * ry);
    // Putting the segment into the ellipse's equation gives a * t^2 + 2 * b * t + c = 0, with t
    // from 0 to 1 along it. As `b` is half the usual coefficient, the factors 4 and 2 drop out.
    // For a unit circle at the origin and a segment from (-2, 0) to (2, 0), the values 16, -8 and
    // 3 give crossings at 0.25 and 0.75.
    const float a = glm::dot(direction, direction / squares);
    const float b = glm::dot(direction, origin / squares);
    const float c = glm::dot(origin, origin / squares) - 1;
    const float discriminant = b * b - a * c;
    if (discriminant < 0) return Intersection_OUT_SIDE;

    const float root = discriminant > 0 ? std::sqrt(discriminant) : 0;
    const float enter = (-b - root) / a;
    const float leave = (-b + root) / a;
    if (IsUnit(enter) || IsUnit(leave)) return Intersection_CUT;
    // Entering before the start and leaving after the end puts the whole segment inside. Otherwise
    // the ellipse lies beyond one of its ends.
    return enter < 0 && leave > 1 ? Intersection_IN_SIDE : Intersection_OUT_SIDE;
}

bool IntersectEllipseRectangle(const Vec2& center, float rx, float ry, const Box2& rect) {
    return CountSidesThatAre(Intersection_CUT, center, rx, ry, rect) > 0;
}

bool RectInsideEllipse(const Vec2& center, float rx, float ry, const Box2& rect) {
    return CountSidesThatAre(Intersection_IN_SIDE, center, rx, ry, rect) == 4;
}

bool IntersectOrOverlapEllipseRectangle(const Vec2& center, float rx, float ry, const Box2& rect, float fromAngle,
                                        float toAngle, bool rightSide, bool /*drawBox*/) {
    // A window of exactly 360 holds every direction, so the side and the corners are not looked
    // at.
    if (toAngle - fromAngle != 360) {
        const float turn = rightSide ? 0 : 180;
        const auto inWindow = [&](const Vec2& corner) {
            return InAngle(center, corner, fromAngle + turn, toAngle + turn);
        };
        const bool reachesThatSide = rightSide ? rect.max.x > center.x : rect.min.x < center.x;
        if (!reachesThatSide || std::ranges::none_of(CornersOf(rect), inWindow)) return false;
    }
    // A rectangle that encloses the whole ellipse has four sides outside it and gives false.
    return CountSidesThatAre(Intersection_OUT_SIDE, center, rx, ry, rect) < 4;
}

void DrawEllipse(const Vec2& center, float width, float height, Color color, float duration) {
    constexpr int kChords = 100;
    const auto point = [&](int i) {
        // Scales a unit circle, so `width` and `height` act as semi-axes. The last point, at 360
        // degrees, closes the outline.
        return Vec3(center + GetPosOnCircle(360.0f * i / kChords, 1) * Vec2(width, height), 0);
    };
    for (int i = 0; i < kChords; ++i) DebugLines::Add(point(i), point(i + 1), color, duration);
}

List<Vec3> GridNodesXZ(const Vec3& rootPos, int width, int length, float tileSize, bool rootIsCenter) {
    const Vec3 first = rootPos + Vec3(tileSize, 0, tileSize) / 2.0f;
    // Moves the grid back by half its size: two tiles of size 1 from x = 0 have centres at 0.5 and
    // 1.5, or at -0.5 and 0.5 when centred.
    const Vec3 shift = rootIsCenter ? Vec3(width, 0, length) * tileSize / 2.0f : Vec3();
    List<Vec3> nodes;
    for (int x = 0; x < width; ++x) {
        for (int z = 0; z < length; ++z) nodes.push_back(first + Vec3(x, 0, z) * tileSize - shift);
    }
    return nodes;
}

int VectorCompareXYZ(const Vec3& a, const Vec3& b) {
    for (int axis = 0; axis < 3; ++axis) {
        if (a[axis] != b[axis]) return a[axis] < b[axis] ? -1 : 1;
    }
    return 0;
}

Vec3 Max(const Vec3& a, const Vec3& b) {
    // Taken axis by axis, so the result may be neither argument: (1, 5, 0) and (3, 2, 0) give (3,
    // 5, 0).
    return glm::max(a, b);
}

}  // namespace Orvik::Common::MathHelper
