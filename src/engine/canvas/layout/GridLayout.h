#pragma once

#include "engine/canvas/layout/LayoutGroup.h"

namespace Engine {

/// Gives its children one size, and deals them into rows.
class GridLayout final : public LayoutGroup {
public:
    static void Describe(Fields<GridLayout>& fields);

    const Vec2& CellSize() const { return m_CellSize; }
    void SetCellSize(Vec2 size) { m_CellSize = size; }

    std::optional<float> PreferredSize(Axis axis) const override;

private:
    void Arrange(Axis axis) override;

    /// The columns and rows that so many children take.
    Vec2i CellCounts(int children) const;
    float Length(Axis axis, int cells) const;

    Vec2 m_CellSize{100};
    Vec2 m_Spacing;

    /// 0 for as many as fit.
    int m_Columns = 0;

    /// Whether a short row is aligned by itself. Otherwise it starts at the first column.
    bool m_AlignRows = false;
};

}  // namespace Engine
