/*
 * Supplies the two materials of a raised field and places the field by its middle.
 */
#include "battle/scenery/columns/ColumnsCreator.h"

namespace Orvik::Components {

REGISTER_COMPONENT(ColumnsCreator);

void ColumnsCreator::Describe(Fields<ColumnsCreator>& fields) {
    fields.Base<RaisedColumnField>();
    fields.Add("m_Mat", &ColumnsCreator::m_Mat);
    fields.Add("m_AreaMat", &ColumnsCreator::m_AreaMat);
}

void ColumnsCreator::SetCenterPosition(const Vec3& position) {
    // The field is laid from its corner: 10 by 6 cells of size 2 centred on (0, 0) put the corner
    // at (-10, -6).
    const Vec2 half = Vec2(m_Size) * m_TileSize * 0.5f;
    Owner().SetPosition({position.x - half.x, Owner().Position().y, position.z - half.y});
}

}  // namespace Orvik::Components
