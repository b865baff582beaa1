#pragma once

#include "engine/math/Color.h"

namespace Engine {

/// Lines for developers. Players never see them: none is kept until they are switched on.
class DebugLines {
public:
    static bool IsVisible();
    static void SetVisible(bool visible);

    /// Lasts that much game time, and at least for this frame.
    static void Add(const Vec3& from, const Vec3& to, const Color& color = Color::White(), float seconds = 0,
                    bool depthTest = true);
    static int Count();

    /// The two ends of each line, oldest first.
    static List<std::pair<Vec3, Vec3>> Segments();

    /// Drops those whose time is up.
    static void Step();
    static void Draw(const Mat4& viewProjection);
};

}  // namespace Engine
