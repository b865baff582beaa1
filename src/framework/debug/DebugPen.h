#pragma once

#include "engine/math/Bounds.h"
#include "framework/Namespaces.h"

namespace Orvik::Common {

/// Builds wire shapes out of the engine's debug lines. Degenerate input gives collapsed lines, never an error.
struct DebugPen {
    /// The same pen, but white if it has no colour.
    DebugPen OrWhite() const;

    void Line(const Vec3& from, const Vec3& to) const;
    void Point(const Vec3& position, float scale) const;
    void Box(const Bounds& box, const Mat4& space = Mat4(1)) const;

    /// Always through `OrWhite`.
    void Circle(const Vec3& center, const Vec3& up, float radius) const;
    void Sphere(const Vec3& center, float radius) const;
    void Cylinder(const Vec3& start, const Vec3& end, float radius) const;
    void Capsule(const Vec3& start, const Vec3& end, float radius) const;

    /// As long as its direction; the angle is that between the axis and the edge.
    void Cone(const Vec3& apex, const Vec3& direction, float angle) const;
    void Arrow(const Vec3& position, const Vec3& direction) const;

    /// The lines round `columns` by `rows` cells, whose edges are `across` and `along`.
    void Grid(const Vec3& corner, float columns, float rows, const Vec3& across, const Vec3& along) const;

    Color color;

    /// Seconds; 0 is one frame.
    float duration = 0;
    bool depthTest = true;
};

}  // namespace Orvik::Common
