#pragma once

#include "engine/render/Material.h"
#include "framework/Namespaces.h"

namespace Orvik::Components {

/// Columns of random heights on a grid, which are merged as the scene loads so that they cost one or two draws.
/// The same seed always gives the same field.
class ColumnField : public Component {
public:
    static void Describe(Fields<ColumnField>& fields);

protected:
    /// Fills the grid from the object's corner. Columns stand at the height of the object.
    void LayColumns(Vec2i cells, float width);

    /// Forgets the columns that were taken, and sinks the others into the background.
    void LowerRemainingColumns();
    void DestroyLaidColumns();

    /// A new child that draws them all, like the template of a column. They are switched off, or destroyed.
    Ref<SceneObject> Merge(const List<Ref<SceneObject>>& columns, const std::string& name, Asset<Material> material,
                           bool destroyColumns);

    float m_TileSize = 1;
    List<Ref<SceneObject>> m_Columns;

private:
    /// A unit cube around its origin.
    Ref<SceneObject> m_ColumnPrefab;

    /// Heights are even, and stay below the maximum.
    int m_MinHeight = 0;
    int m_MaxHeight = 0;
    int m_Seed = 0;
};

/// Destroys the object at once, if there is one.
void DestroyIfPresent(Ref<SceneObject> object);

}  // namespace Orvik::Components
