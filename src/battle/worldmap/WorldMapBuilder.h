#pragma once

#include "battle/scenery/columns/ColumnField.h"

namespace BW {

class SmallMapContainer;

/// Builds the world map as it loads: a field of columns, out of which each plot takes those in its footprint, while
/// the rest sink into the background and are merged into one mesh.
class WorldMapBuilder final : public ColumnField {
public:
    static void Describe(Fields<WorldMapBuilder>& fields);

    // The steps of building it, in order.
    void CreateColumns() { LayColumns({m_Width, m_Length}, m_ColSize); }
    void BuildAreas();
    void CombineMeshes();

    void DestroyColumns() { DestroyLaidColumns(); }
    void DestroyCombinedMesh() { DestroyIfPresent(m_CombinedMesh); }
    void SetActiveColumns(bool active);

    const List<Ref<SceneObject>>& Columns() const { return m_Columns; }

private:
    void OnValidate() override;

    /// Unless given, the plots below its object.
    List<Ref<SmallMapContainer>> m_AreasBoundary;

    // In cells.
    int m_Width = 0;
    int m_Length = 0;

    /// The width of a column.
    float m_ColSize = 1;
    Ref<SceneObject> m_CombinedMesh;
    Asset<Material> m_BoundaryMat;
};

}  // namespace BW
