/*
 * Breaks wire shapes down into straight segments, which reach DebugLines through Line with the
 * pen's colour, duration and depth test. Spokes builds a cross section around an axis, Trace walks
 * a curve in short chords, and Ring uses Trace to draw a circle from two perpendicular radii.
 * Curves stop early while debug lines are hidden, whereas straight edges are still handed on.
 */
#include "framework/debug/DebugPen.h"

#include "engine/render/DebugLines.h"
#include "framework/math/MathHelper.h"

namespace Orvik::Common {

namespace {

/// Four vectors of that length at right angles to the axis, each a quarter turn from the last.
std::array<Vec3, 4> Spokes(const Vec3& axis, float length) {
    const Vec3 up = Math::Normalized(axis) * length;
    // Halfway from a vector to its opposite is a quarter turn, so this finds a perpendicular
    // without a second axis to cross with. Slerp must therefore cope with opposite vectors.
    const Vec3 forward = Math::Slerp(up, -up, 0.5f);
    const Vec3 side = Math::Normalized(glm::cross(up, forward)) * length;
    return {side, forward, -side, -forward};
}

/// `pointAt` runs from 0 to 1.
void Trace(const DebugPen& pen, int segments, auto pointAt) {
    // Explosions draw their radius in every build, so this must cost nothing while nobody looks.
    if (!DebugLines::IsVisible()) return;
    const float step = 1.0f / static_cast<float>(segments);
    // A chord ends at the parameter where the next one begins, so the curve has no gaps.
    for (int i = 0; i < segments; ++i) pen.Line(pointAt(step * i), pointAt(step * (i + 1)));
}

void Ring(const DebugPen& pen, int chords, const Vec3& center, const Vec3& first, const Vec3& second) {
    Trace(pen, chords,
          [&](float t) { return center + first * MathHelper::CosDeg(360 * t) + second * MathHelper::SinDeg(360 * t); });
}

}  // namespace

DebugPen DebugPen::OrWhite() const {
    return {color == Color::Clear() ? Color::White() : color, duration, depthTest};
}

void DebugPen::Line(const Vec3& from, const Vec3& to) const {
    DebugLines::Add(from, to, color, duration, depthTest);
}

void DebugPen::Point(const Vec3& position, float scale) const {
    for (const Vec3& axis : {Math::kUp, Math::kRight, Math::kForward}) {
        Line(position + axis * scale / 2.0f, position - axis * scale / 2.0f);
    }
}

void DebugPen::Box(const Bounds& box, const Mat4& space) const {
    // A corner's three bits choose its sides; an edge joins two corners that differ in one.
    const auto corner = [&](int bits) {
        // Bits 5, for example, give the corner at the far x, near y and far z. The final 1 lets
        // the matrix translate the point.
        return Vec3(space * Vec4(box.Min() + box.size * Vec3(bits & 1, bits >> 1 & 1, bits >> 2), 1));
    };
    for (int bits = 0; bits < 8; ++bits) {
        for (const int axis : {1, 2, 4}) {
            // Starting just from the corner whose bit is clear draws an edge once: 8 corners times
            // 3 axes, halved, is 12.
            if (!(bits & axis)) Line(corner(bits), corner(bits | axis));
        }
    }
}

void DebugPen::Circle(const Vec3& center, const Vec3& up, float radius) const {
    const auto spokes = Spokes(up, radius);
    Ring(OrWhite(), 90, center, spokes[0], spokes[1]);
}

void DebugPen::Sphere(const Vec3& center, float radius) const {
    Ring(*this, 36, center, Math::kForward * radius, Math::kUp * radius);
    Ring(*this, 36, center, Math::kRight * radius, Math::kForward * radius);
    Ring(*this, 36, center, Math::kRight * radius, Math::kUp * radius);
}

void DebugPen::Cylinder(const Vec3& start, const Vec3& end, float radius) const {
    for (const Vec3& center : {start, end, (start + end) / 2.0f}) Circle(center, end - start, radius);

    const auto spokes = Spokes(end - start, radius);
    for (const Vec3& spoke : spokes) Line(start + spoke, end + spoke);
    for (const Vec3& center : {start, end}) {
        Line(center - spokes[0], center + spokes[0]);
        Line(center - spokes[1], center + spokes[1]);
    }
}

void DebugPen::Capsule(const Vec3& start, const Vec3& end, float radius) const {
    const Vec3 axis = Math::Normalized(end - start);
    const Vec3 middle = (start + end) / 2.0f;
    // The ends are the tips of the caps, so the radius comes off the shaft: 4 apart with radius
    // 0.5 leaves a half shaft of 1.5. Ends closer than two radii leave 0, and the caps then form a
    // sphere about the middle.
    const Vec3 halfShaft = axis * std::max(glm::distance(start, end) / 2 - radius, 0.0f);

    const auto spokes = Spokes(axis, radius);
    for (const Vec3& spoke : spokes) Line(middle - halfShaft + spoke, middle + halfShaft + spoke);
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 center = middle + halfShaft * side;
        Circle(center, axis, radius);
        for (const Vec3& spoke : spokes) {
            // A quarter arc from the rim to the pole; `side` turns the pole away from the middle.
            Trace(*this, 25, [&](float t) { return center + Math::Slerp(spoke, axis * radius * side, t); });
        }
    }
}

// The base radius is length times tangent: length 2 at 45 degrees gives 2. Negative angles, and
// those from 90 up, collapse the cone to its axis.
void DebugPen::Cone(const Vec3& apex, const Vec3& direction, float angle) const {
    // At a right angle the edges never meet the base.
    const float radius = angle < 90 ? glm::length(direction) * MathHelper::TanDeg(std::max(angle, 0.0f)) : 0;
    for (const Vec3& spoke : Spokes(direction, radius)) Line(apex, apex + direction + spoke);
    Circle(apex + direction, direction, radius);
    Circle(apex + direction / 2.0f, direction, radius / 2);
}

void DebugPen::Arrow(const Vec3& position, const Vec3& direction) const {
    Line(position, position + direction);
    // The head has its apex on the tip and opens backwards, over a third of the shaft.
    Cone(position + direction, direction * -0.333f, 15);
}

void DebugPen::Grid(const Vec3& corner, float columns, float rows, const Vec3& across, const Vec3& along) const {
    // Counts whole steps: 2.5 columns give lines at 0, 1 and 2, while the crossing lines run the
    // full 2.5.
    for (float i = 0; i <= columns; ++i) Line(corner + across * i, corner + across * i + along * rows);
    for (float i = 0; i <= rows; ++i) Line(corner + along * i, corner + along * i + across * columns);
}

}  // namespace Orvik::Common
