/*
 * Works out the places for a row, which LineAlignment then applies at once or by tween.
 */
#include "ui/layout/HorizontalAlignment.h"

namespace Orvik::Components {

REGISTER_COMPONENT(HorizontalAlignment);
REGISTER_COMPONENT(HorizontalAlignmentUI);

void HorizontalAlignment::Describe(Fields<HorizontalAlignment>& fields) {
    fields.Base<LineAlignment>();
    fields.Add("maxContainerWidth", &HorizontalAlignment::maxContainerWidth);
    fields.Add("alignmentType", &HorizontalAlignment::alignmentType);
    fields.Add("cellDistance", &HorizontalAlignment::cellDistance);
    fields.Add("yOffset", &HorizontalAlignment::yOffset);
}

List<Vec3> HorizontalAlignment::Targets(int count) {
    const float width = std::abs(cellDistance * static_cast<float>(count));
    // Ten children 100 apart count as 1000 wide, so a limit of 500 makes the step 50. Without
    // children the width is 0 and nothing is divided.
    if (maxContainerWidth > 0 && maxContainerWidth < width) cellDistance = cellDistance * maxContainerWidth / width;

    const auto last = static_cast<float>(count - 1);
    // In the order of the Alignment values. Three children 100 apart stand at x 0 to 200 for Left,
    // -200 to 0 for Right and -100 to 100 for Center.
    const Vec2 origins[] = {Vec2(0), Vec2(last), Vec2(last / 2, -1)};
    return Line(count, {cellDistance, yOffset}, origins[static_cast<int>(alignmentType)]);
}

}  // namespace Orvik::Components
