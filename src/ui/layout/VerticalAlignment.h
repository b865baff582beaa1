#pragma once

#include "ui/layout/LineAlignment.h"

namespace Orvik::Components {

/// A column of scene objects.
class VerticalAlignment : public LineAlignment {
public:
    enum class Alignment { Top, Bottom, Center };

    static void Describe(Fields<VerticalAlignment>& fields);

    VerticalAlignment() : LineAlignment(Space::Local) {}

    Alignment alignmentType = Alignment::Top;

    /// The step from one child to the next, along y and x. A column runs downwards with a negative distance.
    float rowDistance = 0;
    float xOffset = 0;

protected:
    explicit VerticalAlignment(Space space) : LineAlignment(space) {}

private:
    List<Vec3> Targets(int count) override;
};

/// A column of rectangles.
class VerticalAlignmentUI final : public VerticalAlignment {
public:
    VerticalAlignmentUI() : VerticalAlignment(Space::Anchored) {}
};

}  // namespace Orvik::Components
