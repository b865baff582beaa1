#pragma once

#include "framework/Namespaces.h"

namespace Orvik::Components {

/// A cell of a grid in which a column stands.
struct Column {
    int group = 0;
    int x = 0;
    int z = 0;

    /// The middle of its foot, in the world.
    Vec3 position;
};

enum class Ground { Absent, Present };

/// The unit cells from a corner in which a ray down from `height` above it finds ground, or finds none.
List<Column> ProbeColumns(const Vec3& corner, Vec2 size, float height, LayerMask groundLayers, Ground wanted);

/// Stands block i on column i, stretched to a height. Missing blocks are copied from a unit cube.
void StandBlocks(const List<Column>& columns, List<Ref<SceneObject>>& blocks, Ref<SceneObject> prefab,
                 Ref<SceneObject> parent, const Function<float()>& nextHeight, float width = 1);

}  // namespace Orvik::Components
