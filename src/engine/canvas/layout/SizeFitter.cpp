/*
 * Sizes a rectangle to the largest PreferredSize among the enabled elements on its object, on each
 * axis that is switched on.
 */
#include "engine/canvas/layout/SizeFitter.h"

namespace Engine {

REGISTER_COMPONENT(SizeFitter);

void SizeFitter::Describe(Fields<SizeFitter>& fields) {
    fields.Add("width", &SizeFitter::m_Width);
    fields.Add("height", &SizeFitter::m_Height);
    fields.Add("extra", &SizeFitter::m_Extra);
    fields.Add("min", &SizeFitter::m_Min);
    fields.Add("max", &SizeFitter::m_Max);
}

void SizeFitter::Fit(Axis axis) {
    if (!(axis == kAxisX ? m_Width : m_Height)) return;
    float needed = 0;
    for (int i = 0; i < Owner().ComponentCount(); ++i) {
        const auto* element = dynamic_cast<const CanvasElement*>(&Owner().ComponentAt(i));
        // An element without a preferred size counts as 0.
        if (element && element->IsEnabled()) needed = std::max(needed, element->PreferredSize(axis).value_or(0));
    }
    // 80 needed, 20 extra and a minimum of 120 give 120.
    Rect().SetFixedSize(axis,
                        Math::Clamp(needed + m_Extra[axis], m_Min[axis], m_Max[axis] > 0 ? m_Max[axis] : INFINITY));
}

}  // namespace Engine
