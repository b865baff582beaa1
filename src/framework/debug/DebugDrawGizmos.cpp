/*
 * Draws grids and paths with one pen that PerRun keeps in GizmoState, so these shapes share a
 * single colour. GizmoColor hands out that colour for writing, and what is written there holds for
 * later calls until it is changed again. The ground grids take their positions from
 * MathHelper::GridNodesXZ, while the flat grid works out its own.
 */
#include "framework/debug/DebugDrawGizmos.h"

#include "framework/math/MathHelper.h"

namespace Orvik::Common::DebugDraw {

namespace {

struct GizmoState {
    DebugPen pen;
};

const DebugPen& Pen() {
    return PerRun<GizmoState>().pen;
}

/// Squares on `columns` by `rows` points.
void DrawSquares(const Vec2& first, int columns, int rows, const Vec2& spacing, float size) {
    if (size <= 0) return;
    for (int x = 0; x < columns; ++x) {
        for (int y = 0; y < rows; ++y) Pen().Box({Vec3(first + spacing * Vec2(x, y), 0), {size, size, 0}});
    }
}

}  // namespace

Color& GizmoColor() {
    return PerRun<GizmoState>().pen.color;
}

List<Vec3> DrawGridLinesGizmos(const Vec3& rootPos, int width, int length, float height, float tileSize) {
    Pen().Grid(rootPos, width, length, Math::kRight * tileSize, Math::kForward * tileSize);
    const List<Vec3> centers = MathHelper::GridNodesXZ(rootPos, width, length, tileSize);
    for (const Vec3& center : centers) Pen().Line(center, center + Math::kUp * height);
    return centers;
}

void DrawGridLines(const Vec2& rootPos, float width, float length, const Vec2& cellSize, float rootCellSize,
                   float centerCellSize) {
    Pen().Grid({rootPos, 0}, width, length, {cellSize.x, 0, 0}, {0, cellSize.y, 0});
    // A width of 2.5 draws lines at 0, 1 and 2, hence floor plus one for 3 columns of nodes. The
    // centres round up instead, to count the cut cell.
    DrawSquares(rootPos, Math::FloorToInt(width) + 1, Math::FloorToInt(length) + 1, cellSize, rootCellSize);
    DrawSquares(rootPos + cellSize / 2.0f, Math::CeilToInt(width), Math::CeilToInt(length), cellSize, centerCellSize);
}

void DrawGridNodesGizmos(const Vec3& rootPos, int width, int length, float tileSize, float nodeSize) {
    for (const Vec3& node : MathHelper::GridNodesXZ(rootPos, width, length, tileSize))
        Pen().Box({node, Vec3(nodeSize)});
}

void DrawPathGizmos(const List<Vec3>& path, std::optional<Color> color, bool loop) {
    // Leaves before the colour is touched, so a path too short to draw does not change it.
    if (path.Count() < 2) return;
    if (color) GizmoColor() = *color;
    for (int i = 1; i < path.Count(); ++i) Pen().Line(path[i - 1], path[i]);
    // With two points the closing line would lie on the one already drawn.
    if (loop && path.Count() > 2) Pen().Line(path.front(), path.back());
}

void DrawPathGizmos(std::span<const Vec3> path, std::optional<Color> color, bool loop) {
    if (path.size() < 2) return;
    DrawPathGizmos(List<Vec3>(path.begin(), path.end()), color, loop);
    // A closed path has its last point marked too; an open one of 4 points gets 3 boxes.
    const bool closed = loop && path.size() > 2;
    for (const Vec3& point : path.first(path.size() - (closed ? 0 : 1))) Pen().Box({point, Vec3(0.1f)});
}

}  // namespace Orvik::Common::DebugDraw
