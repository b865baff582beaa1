#pragma once

#include "engine/math/Bounds.h"

namespace Engine {

/// Indexes a Vec2.
enum Axis { kAxisX, kAxisY };

/// A place in a rectangle, from (0, 0) at its bottom left to (1, 1): a point, or a span where min and max differ.
/// Content writes [x, y] or a name such as "top-left", "center", "stretch" or "top-stretch".
struct Anchor {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    Vec2 Point() const { return (min + max) * 0.5f; }
    void Read(const Reader& reader);
};

/// Room inside each edge. Content writes one number, [horizontal, vertical] or [left, top, right, bottom].
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 Low() const { return {left, bottom}; }
    Vec2 High() const { return {right, top}; }
    Vec2 Total() const { return Low() + High(); }
    Box2 Shrink(const Box2& box) const { return {box.min + Low(), box.max - High()}; }

    void Read(const Reader& reader);
    bool operator==(const Insets&) const = default;
};

}  // namespace Engine
