#pragma once

#include "ui/layout/LineAlignment.h"

namespace Orvik::Components {

/// A row of scene objects.
class HorizontalAlignment : public LineAlignment {
public:
    enum class Alignment { Left, Right, Center };

    static void Describe(Fields<HorizontalAlignment>& fields);

    HorizontalAlignment() : LineAlignment(Space::Local) {}

    /// Above 0, the widest that the row may be. A row that is wider shrinks `cellDistance` for good.
    float maxContainerWidth = 0;
    Alignment alignmentType = Alignment::Left;

    /// The step from one child to the next, along x and y.
    float cellDistance = 0;
    float yOffset = 0;

protected:
    explicit HorizontalAlignment(Space space) : LineAlignment(space) {}

private:
    List<Vec3> Targets(int count) override;
};

/// A row of rectangles.
class HorizontalAlignmentUI final : public HorizontalAlignment {
public:
    HorizontalAlignmentUI() : HorizontalAlignment(Space::Anchored) {}
};

}  // namespace Orvik::Components
