#pragma once

#include "engine/core/PerRun.h"
#include "engine/math/Bounds.h"

namespace Engine {

/// The surface that the game is laid out for, whether or not anything is drawn.
/// In pixels, from the bottom left corner.
class Screen {
public:
    static Vec2i Size() { return Current().size; }
    static int Width() { return Size().x; }
    static int Height() { return Size().y; }
    static float Aspect() { return static_cast<float>(Width()) / static_cast<float>(Height()); }

    /// What notches and system bars leave free.
    static Box2 SafeArea() { return Current().safeArea; }

    /// Also makes the whole screen safe.
    static void Resize(Vec2i size) {
        size = glm::max(size, 1);
        Current() = {size, {Vec2(), Vec2(size)}};
    }

    static void SetSafeArea(const Box2& area) { Current().safeArea = area; }

private:
    struct Shape {
        Vec2i size{540, 1170};
        Box2 safeArea{Vec2(), Vec2(size)};
    };

    static Shape& Current() { return PerRun<Shape>(); }
};

}  // namespace Engine
