/*
 * Lays a grid of columns with seeded random heights and gives derived classes the steps to merge
 * them. Laid columns wait in m_Columns until they are merged or destroyed. A column that was
 * merged and destroyed leaves an empty reference behind, which is how the later steps tell the
 * taken ones from the rest.
 */
#include "battle/scenery/columns/ColumnField.h"

#include "battle/scenery/columns/Column.h"
#include "engine/math/Random.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/scene/Templates.h"
#include "framework/math/MathHelper.h"
#include "framework/util/QUtil.h"

namespace Orvik::Components {
namespace {

constexpr float kBackgroundDrop = 20;

/// A roll from 0 to 99 above this gives a column the height of a neighbour, which makes terraces.
constexpr int kOwnHeightChance = 40;

bool IsGone(const Ref<SceneObject>& column) {
    return !column;
}

}  // namespace

void ColumnField::Describe(Fields<ColumnField>& fields) {
    fields.Add("m_ColumnPrefab", &ColumnField::m_ColumnPrefab);
    fields.Add("m_TileSize", &ColumnField::m_TileSize);
    fields.Add("m_MinHeight", &ColumnField::m_MinHeight);
    fields.Add("m_MaxHeight", &ColumnField::m_MaxHeight);
    fields.Add("m_Seed", &ColumnField::m_Seed);
}

void ColumnField::LayColumns(Vec2i cells, float width) {
    // Empty references must go first, as both the loop below and StandBlocks use each entry
    // without a check.
    m_Columns.RemoveIf(IsGone);
    for (const Ref<SceneObject>& column : m_Columns) column->SetActive(false);

    List<Column> grid;
    for (const Vec3& foot : MathHelper::GridNodesXZ(Owner().Position(), cells.x, cells.y, m_TileSize, false)) {
        grid.push_back({.position = foot});
    }

    // The field depends on the order and number of draws from this stream. One draw more or less
    // changes the heights for a given seed.
    RandomStream random(m_Seed);
    List<int> heights;
    const auto nextHeight = [&] {
        const int i = heights.Count();
        // Halving and doubling keeps heights even: limits of 4 and 10 draw 2, 3 or 4, so 4, 6 or
        // 8.
        int height = 2 * random.Range(m_MinHeight / 2, m_MaxHeight / 2);
        // Rolls 41 to 99 copy a neighbour. The first column has none and keeps its own height,
        // though the roll is still drawn.
        if (random.Range(0, 100) > kOwnHeightChance && i > 0) {
            // With 5 cells to a row, column 7 copies column 2 or column 6. The first row can only
            // copy the column before.
            height = heights[i >= cells.y && random.Range(0, 2) == 0 ? i - cells.y : i - 1];
        }
        // The final height is recorded, copied or not, so one height can spread over many columns.
        return static_cast<float>(heights.emplace_back(height));
    };
    StandBlocks(grid, m_Columns, m_ColumnPrefab, Owner(), nextHeight, width);
}

void ColumnField::LowerRemainingColumns() {
    m_Columns.RemoveIf(IsGone);
    for (const Ref<SceneObject>& column : m_Columns) {
        column->SetPosition(column->Position() - Math::kUp * kBackgroundDrop);
    }
}

void ColumnField::DestroyLaidColumns() {
    // The member list is emptied before the objects go, so it holds no references to destroyed
    // columns.
    for (const Ref<SceneObject>& column : std::exchange(m_Columns, {})) DestroyIfPresent(column);
}

Ref<SceneObject> ColumnField::Merge(const List<Ref<SceneObject>>& columns, const std::string& name,
                                    Asset<Material> material, bool destroyColumns) {
    Ref<SceneObject> merged = Clone(m_ColumnPrefab, Owner());
    merged->SetName(name);
    QUtil::CombineMeshs(columns, std::move(material), merged, destroyColumns);
    return merged;
}

void DestroyIfPresent(Ref<SceneObject> object) {
    if (object) object->DestroyImmediately();
}

}  // namespace Orvik::Components
