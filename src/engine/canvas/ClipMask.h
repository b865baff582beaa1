#pragma once

#include "engine/canvas/CanvasElement.h"

namespace Engine {

/// What lies below its object is neither drawn nor touched outside its rectangle.
class ClipMask final : public CanvasElement {
public:
    static void Describe(Fields<ClipMask>& fields);

    Box2 LocalBox() const { return m_Padding.Shrink(Rect().LocalBox()); }

private:
    /// Negative values leave room outside the rectangle, as for shadows and badges.
    Insets m_Padding;
};

}  // namespace Engine
