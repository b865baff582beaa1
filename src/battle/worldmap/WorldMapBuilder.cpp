/*
 * Lays the column field, has each plot build its area from it, and merges the field into a
 * background mesh. The plots read the columns back through Columns, so the field must be laid
 * before BuildAreas runs.
 */
#include "battle/worldmap/WorldMapBuilder.h"

#include "battle/worldmap/SmallMapContainer.h"

namespace BW {

REGISTER_COMPONENT(WorldMapBuilder);

void WorldMapBuilder::Describe(Fields<WorldMapBuilder>& fields) {
    fields.Base<ColumnField>();
    fields.Add("m_AreasBoundary", &WorldMapBuilder::m_AreasBoundary);
    fields.Add("m_Width", &WorldMapBuilder::m_Width);
    fields.Add("m_Length", &WorldMapBuilder::m_Length);
    fields.Add("m_ColSize", &WorldMapBuilder::m_ColSize);
    fields.Add("m_CombinedMesh", &WorldMapBuilder::m_CombinedMesh);
    fields.Add("m_BoundaryMat", &WorldMapBuilder::m_BoundaryMat);
}

void WorldMapBuilder::OnValidate() {
    if (m_AreasBoundary.empty()) m_AreasBoundary = Owner().GetComponentsInChildren<SmallMapContainer>();
    CreateColumns();
    BuildAreas();
    CombineMeshes();
}

void WorldMapBuilder::BuildAreas() {
    for (const Ref<SmallMapContainer>& area : m_AreasBoundary) area->BuildArea();
    // Comes after the loop, as what remains is settled only once every plot has built its area.
    LowerRemainingColumns();
}

void WorldMapBuilder::CombineMeshes() {
    // Destroyed first, because the assignment below drops the reference to the old mesh.
    DestroyCombinedMesh();
    m_CombinedMesh = Merge(m_Columns, Owner().Name() + "_Combined", m_BoundaryMat, false);
}

void WorldMapBuilder::SetActiveColumns(bool active) {
    for (const Ref<SceneObject>& column : m_Columns) {
        // Entries can be empty; SmallMapContainer::BuildArea skips them as well.
        if (column) column->SetActive(active);
    }
    for (const Ref<SmallMapContainer>& area : m_AreasBoundary) area->Owner().SetActive(active);
    if (m_CombinedMesh) m_CombinedMesh->SetActive(active);
}

}  // namespace BW
