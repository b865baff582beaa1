#pragma once

#include <span>

#include "framework/debug/DebugPen.h"

/// Gizmos are debug shapes that last one frame. A colour may be left out, for white.
namespace Orvik::Common::DebugDraw {

inline void DrawGizmosPoint(const Vec3& position, Color color = Color::White(), float scale = 1) {
    DebugPen{color}.Point(position, scale);
}

inline void DrawGizmosPoint(const Vec3& position, float scale) {
    DrawGizmosPoint(position, Color::White(), scale);
}

inline void DrawGizmosBounds(const Vec3& root, const Bounds& bounds, Color color = Color::White()) {
    DebugPen{color}.Box({root + bounds.center, bounds.size});
}

inline void DrawGizmosLocalCube(Ref<SceneObject> space, const Vec3& size, Color color = Color::White(),
                                const Vec3& center = {}) {
    DebugPen{color}.Box({center, size}, space->WorldMatrix());
}

inline void DrawGizmosLocalCube(Ref<SceneObject> space, const Vec3& size, const Vec3& center) {
    DrawGizmosLocalCube(space, size, Color::White(), center);
}

inline void DrawGizmosLocalCube(const Mat4& space, const Vec3& size, Color color = Color::White(),
                                const Vec3& center = {}) {
    DebugPen{color}.Box({center, size}, space);
}

inline void DrawGizmosLocalCube(const Mat4& space, const Vec3& size, const Vec3& center) {
    DrawGizmosLocalCube(space, size, Color::White(), center);
}

inline void DrawGizmosCircle(const Vec3& position, const Vec3& up, Color color = Color::White(), float radius = 1) {
    DebugPen{color}.Circle(position, Math::IsZero(up) ? Math::kUp : up, radius);
}

inline void DrawGizmosCircle(const Vec3& position, const Vec3& up, float radius) {
    DrawGizmosCircle(position, up, Color::White(), radius);
}

/// About world up.
template <class... Rest>
    requires(!(std::is_same_v<Rest, Vec3> || ...))
void DrawGizmosCircle(const Vec3& position, Rest... rest) {
    DrawGizmosCircle(position, Math::kUp, rest...);
}

inline void DrawGizmosCylinder(const Vec3& start, const Vec3& end, Color color = Color::White(), float radius = 1) {
    DebugPen{color}.Cylinder(start, end, radius);
}

inline void DrawGizmosCylinder(const Vec3& start, const Vec3& end, float radius) {
    DrawGizmosCylinder(start, end, Color::White(), radius);
}

inline void DrawGizmosCone(const Vec3& position, const Vec3& direction, Color color = Color::White(),
                           float angle = 45) {
    DebugPen{color}.Cone(position, direction, angle);
}

inline void DrawGizmosCone(const Vec3& position, const Vec3& direction, float angle) {
    DrawGizmosCone(position, direction, Color::White(), angle);
}

/// About world up.
template <class... Rest>
    requires(!(std::is_same_v<Rest, Vec3> || ...))
void DrawGizmosCone(const Vec3& position, Rest... rest) {
    DrawGizmosCone(position, Math::kUp, rest...);
}

inline void DrawGizmosArrow(const Vec3& position, const Vec3& direction, Color color = Color::White()) {
    DebugPen{color}.Arrow(position, direction);
}

inline void DrawGizmosCapsule(const Vec3& start, const Vec3& end, Color color = Color::White(), float radius = 1) {
    DebugPen{color}.Capsule(start, end, radius);
}

inline void DrawGizmosCapsule(const Vec3& start, const Vec3& end, float radius) {
    DrawGizmosCapsule(start, end, Color::White(), radius);
}

/// The colour of the gizmos below, which have none of their own.
Color& GizmoColor();

/// A grid on the ground, with a post of that height in each cell. Returns the centres of the cells.
List<Vec3> DrawGridLinesGizmos(const Vec3& rootPos, int width, int length, float height = 0, float tileSize = 1);

/// A grid in the plane z = 0, with squares of the given sizes on its nodes and in its cells.
void DrawGridLines(const Vec2& rootPos, float width, float length, const Vec2& cellSize, float rootCellSize = 0,
                   float centerCellSize = 0);

void DrawGridNodesGizmos(const Vec3& rootPos, int width, int length, float tileSize, float nodeSize);

/// A colour that is given stays the gizmo colour. The form for arrays also marks the points.
void DrawPathGizmos(const List<Vec3>& path, std::optional<Color> color = {}, bool loop = false);
void DrawPathGizmos(std::span<const Vec3> path, std::optional<Color> color = {}, bool loop = false);

}  // namespace Orvik::Common::DebugDraw
