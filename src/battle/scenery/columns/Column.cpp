/*
 * Finds the cells of a grid by casting rays down, and stands scaled blocks on a list of cells.
 * Cells are listed by x and then by z, and StandBlocks pairs them with blocks by index alone.
 */
#include "battle/scenery/columns/Column.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Templates.h"

namespace Orvik::Components {

List<Column> ProbeColumns(const Vec3& corner, Vec2 size, float height, LayerMask groundLayers, Ground wanted) {
    List<Column> columns;
    // A part of a cell counts as a whole one: a width of 2.5 gives x from 0 to 2.
    for (int x = 0; x < Math::CeilToInt(size.x); ++x) {
        for (int z = 0; z < Math::CeilToInt(size.y); ++z) {
            // From a corner at the origin, cell (2, 3) has its middle at (2.5, 0, 3.5).
            const Vec3 foot = corner + Vec3(x, 0, z) + Vec3(0.5f, 0, 0.5f);
            // The ray is as long as its start is high, so it ends at the foot and misses ground
            // below the corner's level.
            const RaycastHit hit =
                Physics::Raycast(foot + Math::kUp * height, -Math::kUp, height, groundLayers, Triggers::Skip);
            if ((hit ? Ground::Present : Ground::Absent) == wanted)
                columns.push_back({.x = x, .z = z, .position = foot});
        }
    }
    return columns;
}

void StandBlocks(const List<Column>& columns, List<Ref<SceneObject>>& blocks, Ref<SceneObject> prefab,
                 Ref<SceneObject> parent, const Function<float()>& nextHeight, float width) {
    for (int i = 0; i < columns.Count(); ++i) {
        // The index rises by one, so the list grows just in time. Blocks beyond the last column
        // are left as they are; callers switch them off beforehand.
        if (i == blocks.Count()) blocks.push_back(Clone(prefab, parent));
        const float height = nextHeight();
        blocks[i]->SetLocalScale({width, height, width});
        // The cube scales around its middle, so a block of height 4 is raised by 2 to rest on its
        // foot.
        blocks[i]->SetPosition(columns[i].position + Math::kUp * (height / 2));
        blocks[i]->SetActive(true);
    }
}

}  // namespace Orvik::Components
