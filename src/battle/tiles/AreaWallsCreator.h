#pragma once

#include "battle/scenery/columns/Column.h"

namespace BW::GamePlay {

/// Switches an area's wall ring, and can build one for ground that was laid by hand: a block in each cell of its box
/// that has no ground. The object stands at the box's lowest corner.
class AreaWallsCreator : public Component {
public:
    static void Describe(Fields<AreaWallsCreator>& fields);

    Vec3 BotLeft() const { return Owner().Position(); }
    Vec3 TopRight() const { return BotLeft() + Math::Flat(m_AreaSize); }
    Vec3 Center() const { return BotLeft() + Math::Flat(m_AreaSize) / 2.0f; }
    const List<Column>& Columns() const { return m_Columns; }

    void ActiveWalls(bool active);

    /// The ground must be switched on, as it is found with rays.
    void CreateWalls();

    /// Makes one mesh and one collider of the blocks.
    void CombineMeshs();

    void DestroyWalls();
    void DestroyMesh();
    void DestroyCombinedWalls();

private:
    void OnStart() override { ActiveWalls(m_ActiveCombineWalls); }

    /// In cells of one unit along x and z; y is the height of the walls.
    Vec3 m_AreaSize{36};
    Ref<SceneObject> m_CubePrefab;

    /// What counts as ground.
    LayerMask m_LayerMask;
    Ref<SceneObject> m_CombinedWalls;
    bool m_ActiveCombineWalls = false;

    List<Ref<SceneObject>> m_ColumnsTransform;
    List<Column> m_Columns;
};

}  // namespace BW::GamePlay
