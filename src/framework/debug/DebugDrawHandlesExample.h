#pragma once

#include "engine/math/Bounds.h"
#include "framework/scene/CustomProgressBar.h"

namespace Orvik::Common {

/// Shapes on which to try the handles. It does nothing in the game.
class DebugDrawHandlesExample : public Component {
public:
    static void Describe(Fields<DebugDrawHandlesExample>& fields);

    /// x, y, width and height.
    Vec4 rect;
    Bounds bounds;
    CustomProgressBar bar;
};

}  // namespace Orvik::Common
