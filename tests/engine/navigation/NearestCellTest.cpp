#include "engine/navigation/NearestCell.h"

#include <gtest/gtest.h>

#include <random>

namespace Engine {
namespace {

/// Every cell in row order, the first of equally near ones kept: the answer the ring search must give.
std::optional<Vec2i> PlainSearch(Vec2i size, Vec2 target, const List<bool>& fits) {
    std::optional<Vec2i> nearest;
    float shortest = std::numeric_limits<float>::max();
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const float distance = Math::SqrLength(Vec2(x, y) - target);
            if (!fits[y * size.x + x] || distance >= shortest) continue;
            shortest = distance;
            nearest = Vec2i(x, y);
        }
    }
    return nearest;
}

TEST(NearestCellTest, GivesThePlainSearchsAnswerOnGridsOfAnyShapeAndCrowding) {
    const struct {
        Vec2i size;
        float share;  ///< Of the cells that fit.
    } grids[] = {{{1, 1}, 0.5f},   {{1, 9}, 0.3f},   {{9, 1}, 0.3f},   {{12, 7}, 0.02f},
                 {{20, 20}, 0.1f}, {{20, 20}, 0.9f}, {{33, 17}, 0.5f}, {{40, 40}, 0.001f}};
    std::mt19937 random(7);
    for (const auto& grid : grids) {
        std::bernoulli_distribution fitting(grid.share);
        // Halves and whole numbers make ties between cells; targets outside the grid start from its edge.
        std::uniform_int_distribution<int> halfX(-8, 2 * grid.size.x + 8), halfY(-8, 2 * grid.size.y + 8);
        std::uniform_real_distribution<float> anyX(-5, grid.size.x + 5), anyY(-5, grid.size.y + 5);
        for (int round = 0; round < 200; ++round) {
            List<bool> fits(std::size_t(grid.size.x) * grid.size.y);
            for (int i = 0; i < fits.Count(); ++i) fits[i] = fitting(random);
            const Vec2 target =
                round % 2 ? Vec2(halfX(random) / 2.0f, halfY(random) / 2.0f) : Vec2(anyX(random), anyY(random));
            const Vec2i start = glm::clamp(Vec2i(glm::floor(target + 0.5f)), Vec2i(0), grid.size - 1);
            const auto ring = NearestCell(grid.size, start, target,
                                          [&](Vec2i cell) { return bool(fits[cell.y * grid.size.x + cell.x]); });
            ASSERT_EQ(ring, PlainSearch(grid.size, target, fits))
                << grid.size.x << "x" << grid.size.y << " at " << target.x << ", " << target.y;
        }
    }
}

}  // namespace
}  // namespace Engine
