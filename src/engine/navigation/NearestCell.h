#pragma once

#include "engine/math/Math.h"

namespace Engine {

/// The cell of a `size` grid nearest to `target` (in cells, a cell's own point at its index) for which `fits` holds;
/// of cells equally near, the first in row order. Rings of cells round `start`, a cell of the grid, are searched
/// outwards until no further ring can hold a nearer one, so the cost grows with the distance to the answer, not with
/// the grid.
template <class Fits>
std::optional<Vec2i> NearestCell(Vec2i size, Vec2i start, Vec2 target, const Fits& fits) {
    std::optional<Vec2i> nearest;
    float shortest = std::numeric_limits<float>::max();
    const auto consider = [&](int x, int y) {
        if (!fits(Vec2i(x, y))) return;
        const float distance = Math::SqrLength(Vec2(x, y) - target);
        const bool isFirst = !nearest || y < nearest->y || (y == nearest->y && x < nearest->x);
        if (distance > shortest || (distance == shortest && !isFirst)) return;
        shortest = distance;
        nearest = Vec2i(x, y);
    };
    const auto inside = [](int value, int count) { return value >= 0 && value < count; };

    for (int ring = 0;; ++ring) {
        const int low = start.y - ring, high = start.y + ring, left = start.x - ring, right = start.x + ring;
        const bool hasLow = inside(low, size.y), hasHigh = inside(high, size.y);
        const bool hasLeft = inside(left, size.x), hasRight = inside(right, size.x);
        if (!hasLow && !hasHigh && !hasLeft && !hasRight) return nearest;

        // Every cell of the ring lies on one of its sides, so none is nearer than the nearest side. The margin keeps
        // rounding from ending the search a ring early.
        float reach = std::numeric_limits<float>::max();
        if (hasLow) reach = std::min(reach, std::abs(target.y - float(low)));
        if (hasHigh) reach = std::min(reach, std::abs(float(high) - target.y));
        if (hasLeft) reach = std::min(reach, std::abs(target.x - float(left)));
        if (hasRight) reach = std::min(reach, std::abs(float(right) - target.x));
        if (nearest && reach * reach > shortest * 1.001f + 1e-3f) return nearest;

        const int fromX = std::max(left, 0), toX = std::min(right, size.x - 1);
        const int fromY = std::max(low + 1, 0), toY = std::min(high - 1, size.y - 1);
        if (hasLow) {
            for (int x = fromX; x <= toX; ++x) consider(x, low);
        }
        if (hasHigh && ring > 0) {
            for (int x = fromX; x <= toX; ++x) consider(x, high);
        }
        for (int y = fromY; y <= toY; ++y) {
            if (hasLeft) consider(left, y);
            if (hasRight && ring > 0) consider(right, y);
        }
    }
}

}  // namespace Engine
