#pragma once

#include "engine/canvas/CanvasElement.h"

namespace Engine {

/// Tells the layout group on its parent how to treat it.
class LayoutItem final : public CanvasElement {
public:
    static void Describe(Fields<LayoutItem>& fields);

    /// The group leaves it alone.
    bool ignored = false;

    /// Above 0, its length in a row or column is this share of what the others leave.
    float weight = 0;
};

}  // namespace Engine
