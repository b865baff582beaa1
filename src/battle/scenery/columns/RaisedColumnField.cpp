/*
 * Builds the field in three steps on validation: lay all columns, merge those in the inner
 * rectangle, then sink and merge the rest. The order matters, because merging the area destroys
 * its columns, and only those left over may be lowered.
 */
#include "battle/scenery/columns/RaisedColumnField.h"

#include "engine/math/Bounds.h"

namespace Orvik::Components {

void RaisedColumnField::Describe(Fields<RaisedColumnField>& fields) {
    fields.Base<ColumnField>();
    fields.Add("m_Size", &RaisedColumnField::m_Size);
    fields.Add("m_AreaSize", &RaisedColumnField::m_AreaSize);
    fields.Add("m_AreaPosOffset", &RaisedColumnField::m_AreaPosOffset);
    fields.Add("m_CombinedMeshArea", &RaisedColumnField::m_CombinedMeshArea);
    fields.Add("m_CombinedMeshBoundary", &RaisedColumnField::m_CombinedMeshBoundary);
}

void RaisedColumnField::OnValidate() {
    CreateCollumns();
    CreateAreaMesh();
    CreateBoundaryMesh();
}

void RaisedColumnField::CreateAreaMesh() {
    // Measured from the field's corner: an offset of 2 and a size of 4 cells of size 2 span 4 to
    // 12.
    const Box2 area{Vec2(m_AreaPosOffset) * m_TileSize, Vec2(m_AreaPosOffset + m_AreaSize) * m_TileSize};
    List<Ref<SceneObject>> inside;
    for (const Ref<SceneObject>& column : m_Columns) {
        const Vec3 offset = column->Position() - Owner().Position();
        if (area.Contains({offset.x, offset.z})) inside.push_back(column);
    }
    m_CombinedMeshArea = Merge(inside, "CombinedMeshArea", AreaMaterial(), true);
}

void RaisedColumnField::CreateBoundaryMesh() {
    LowerRemainingColumns();
    // The merge destroys these columns, so the list is handed over and left empty for the next
    // build.
    m_CombinedMeshBoundary = Merge(std::exchange(m_Columns, {}), "CombinedMeshBoundary", BoundaryMaterial(), true);
}

void RaisedColumnField::DestroyAll() {
    // A finished build has no laid columns left, so this matters for one that stopped between the
    // steps.
    DestroyLaidColumns();
    DestroyIfPresent(m_CombinedMeshArea);
    DestroyIfPresent(m_CombinedMeshBoundary);
}

}  // namespace Orvik::Components
