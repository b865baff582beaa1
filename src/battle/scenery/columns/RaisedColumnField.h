#pragma once

#include "battle/scenery/columns/ColumnField.h"

namespace Orvik::Components {

/// A field of columns in which an inner rectangle stands high above its boundary.
class RaisedColumnField : public ColumnField {
public:
    static void Describe(Fields<RaisedColumnField>& fields);

    // The steps of building it, in order.
    void CreateCollumns() { LayColumns(m_Size, m_TileSize); }
    void CreateAreaMesh();
    void CreateBoundaryMesh();

    void DestroyAll();

protected:
    virtual Asset<Material> AreaMaterial() const = 0;
    virtual Asset<Material> BoundaryMaterial() const = 0;

    void OnValidate() override;

    // In cells.
    Vec2i m_Size, m_AreaSize, m_AreaPosOffset;

    Ref<SceneObject> m_CombinedMeshArea, m_CombinedMeshBoundary;
};

}  // namespace Orvik::Components
