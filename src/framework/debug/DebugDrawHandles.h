#pragma once

#include "framework/math/MathHelper.h"

/// Handles by which an editor would drag shapes. The game has no editor: they draw nothing, and change nothing.
namespace Orvik::Common::DebugDrawHandles {

/// The centres of the cells, with x in the outer loop.
inline List<Vec3> BuildGridNodes(const Vec3& rootPos, int width, int length, float tileSize,
                                 bool rootIsCenter = false) {
    return MathHelper::GridNodesXZ(rootPos, width, length, tileSize, rootIsCenter);
}

inline Box2 DrawHandlesRectangleXY(const Box2& rect) {
    return rect;
}

inline Bounds DrawHandlesRectangleXY(const Bounds& bounds) {
    return bounds;
}

inline Vec3 DrawHandlesCube(const Vec3& /*root*/, const Vec3& size, Color /*cubeColor*/) {
    return size;
}

inline Vec3 MouseWolrdPosition(const Vec2& /*pointer*/) {
    return {};
}

inline void DrawHandlesRectangleXZ(const Vec3& /*root*/, const Vec2& /*size*/) {}
inline void DrawText(std::string_view, const Vec3& /*worldPos*/) {}
inline void DrawGirdLines(const Vec3& /*rootPos*/, int /*width*/, int /*length*/, float /*tileSize*/) {}
inline void DrawGridNodes(const Vec3& /*rootPos*/, int /*width*/, int /*length*/, float /*tileSize*/) {}

}  // namespace Orvik::Common::DebugDrawHandles
