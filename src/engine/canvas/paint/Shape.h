#pragma once

#include "engine/canvas/paint/Painter.h"

namespace Engine {

/// A rounded plate that the shader draws. Its colours follow from one tint, so that one shape serves every colour.
/// Lengths are canvas units, and shades run from 0 for the tint itself to 1 for black.
struct Shape {
    enum class Side { None, Top, Bottom };

    static void Describe(Fields<Shape>& fields);

    void Paint(Painter& painter, const Box2& box, const Color& tint) const;

    /// Whether a point of a box of that size lies on the shape.
    bool Covers(Vec2 size, Vec2 point) const;

    float radius = 0;

    /// The side whose corners are square, and which has no outline.
    Side flat = Side::None;

    /// A colour of its own for the body, in place of the tint.
    std::optional<Color> fill;
    float shade = 0;

    /// How much darker the body gets towards the bottom; negative for the top, which looks sunken.
    float gradient = 0;

    float outline = 0;

    /// In place of the tint.
    std::optional<Color> outlineColor;

    /// The height of a darker edge below the body, which gives it thickness.
    float lip = 0;
    float lipShade = 0.36f;

    /// The strength of a highlight on the upper half.
    float gloss = 0;

    /// The width over which the edge fades, for glows and soft shadows.
    float blur = 0;
};

/// Darker and a little richer, so that yellow turns to amber and not to mud.
Color Shaded(const Color& color, float shade);

}  // namespace Engine
