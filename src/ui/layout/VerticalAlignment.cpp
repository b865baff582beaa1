/*
 * Chooses the step and origin of a column by its alignment and leaves the positions to Line; the
 * scene and rectangle variants differ only in the space they pass to the constructor.
 */
#include "ui/layout/VerticalAlignment.h"

namespace Orvik::Components {

REGISTER_COMPONENT(VerticalAlignment);
REGISTER_COMPONENT(VerticalAlignmentUI);

void VerticalAlignment::Describe(Fields<VerticalAlignment>& fields) {
    fields.Base<LineAlignment>();
    fields.Add("alignmentType", &VerticalAlignment::alignmentType);
    fields.Add("rowDistance", &VerticalAlignment::rowDistance);
    fields.Add("xOffset", &VerticalAlignment::xOffset);
}

List<Vec3> VerticalAlignment::Targets(int count) {
    const auto last = static_cast<float>(count - 1);
    // Indexed by Alignment, so the entries must keep the enum's order.
    const Vec2 origins[] = {Vec2(0), Vec2(last), Vec2(-1, last / 2)};
    return Line(count, {xOffset, rowDistance}, origins[static_cast<int>(alignmentType)]);
}

}  // namespace Orvik::Components
