/*
 * Deals the children into cells row by row, with the column count taken from the width unless it
 * is set, so the height it asks for holds only once the width is settled.
 */
#include "engine/canvas/layout/GridLayout.h"

namespace Engine {

REGISTER_COMPONENT(GridLayout);

void GridLayout::Describe(Fields<GridLayout>& fields) {
    fields.Base<LayoutGroup>();
    fields.Add("cellSize", &GridLayout::m_CellSize);
    fields.Add("spacing", &GridLayout::m_Spacing);
    fields.Add("columns", &GridLayout::m_Columns);
    fields.Add("alignRows", &GridLayout::m_AlignRows);
}

std::optional<float> GridLayout::PreferredSize(Axis axis) const {
    return Length(axis, CellCounts(static_cast<int>(Items().size()))[axis]) + Padding().Total()[axis];
}

void GridLayout::Arrange(Axis axis) {
    const std::vector<Item> items = Items();
    const int count = static_cast<int>(items.size());
    const Vec2i counts = CellCounts(count);
    for (int i = 0; i < count; ++i) {
        const Vec2i cell(i % counts.x, i / counts.x);
        // With 8 children in 3 columns, a last row aligned by itself is a block of min(3, 8 - 6) =
        // 2 cells.
        const Vec2i block(m_AlignRows ? std::min(counts.x, count - cell.y * counts.x) : counts.x, counts.y);
        const float offset = static_cast<float>(cell[axis]) * (m_CellSize + m_Spacing)[axis];
        Lay(items[i], axis, Length(axis, block[axis]), offset, m_CellSize[axis]);
    }
}

Vec2i GridLayout::CellCounts(int children) const {
    constexpr float kRoundingSlack = 0.01f;
    // One gap is added to the room, as n cells have n - 1 gaps: 320 with cells of 100 and gaps of
    // 10 gives 330.01 / 110, hence 3. The slack keeps a rounding error from costing a column.
    const int fitting = Math::FloorToInt((Room(kAxisX) + m_Spacing.x + kRoundingSlack) / (m_CellSize + m_Spacing).x);
    const int columns = m_Columns > 0 ? m_Columns : std::max(fitting, 1);
    return {columns, children > 0 ? (children - 1) / columns + 1 : 0};
}

float GridLayout::Length(Axis axis, int cells) const {
    return cells > 0 ? static_cast<float>(cells) * (m_CellSize + m_Spacing)[axis] - m_Spacing[axis] : 0;
}

}  // namespace Engine
