#pragma once

#include "battle/scenery/columns/Column.h"

namespace BW {

/// A field of thin columns that bob up and down, one on each unit cell that has ground.
class RisedCollumnContainers : public Component {
public:
    static void Describe(Fields<RisedCollumnContainers>& fields);

    /// Runs at the start, unless it was called before. The ground must be switched on.
    void CreateRisers();

    /// The neighbour of a cell in one of the eight level directions; the cell itself in any other. May be null.
    const Column* GetCollumn(int x, int z, const Vec3& direction) const;

private:
    struct Bobbing {
        float restHeight;
        float reach;
        bool movesUp;
    };

    void OnStart() override;
    void OnUpdate() override;

    Ref<SceneObject> m_RiserPrefab;
    int m_Width = 0;
    int m_Length = 0;

    /// The lowest height, and one above the highest.
    Vec2i m_ColHeight;
    LayerMask m_LayerMask;

    // One of each for every riser.
    List<Column> m_Columns;
    List<Ref<SceneObject>> m_RisedColsTransform;
    List<Bobbing> m_Bobbing;
};

}  // namespace BW
