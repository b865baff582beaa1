#pragma once

#include "battle/scenery/columns/RaisedColumnField.h"

namespace Orvik::Components {

/// The columns in the fog around an arena.
class ColumnsCreator : public RaisedColumnField {
public:
    static void Describe(Fields<ColumnsCreator>& fields);

    /// Moves the middle of the field there, and keeps its height.
    void SetCenterPosition(const Vec3& position);

private:
    Asset<Material> AreaMaterial() const override { return m_AreaMat; }
    Asset<Material> BoundaryMaterial() const override { return m_Mat; }

    Asset<Material> m_Mat, m_AreaMat;
};

}  // namespace Orvik::Components
