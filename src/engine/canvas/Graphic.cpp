/*
 * Lists the fields that graphics share, and works out where they catch touches.
 */
#include "engine/canvas/Graphic.h"

#include "engine/render/Material.h"

namespace Engine {

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Add("color", &Graphic::m_Color);
    fields.Add("material", &Graphic::m_Material);
    fields.Add("touchable", &Graphic::m_Touchable);
    fields.Add("touchMargin", &Graphic::m_TouchMargin);
    fields.Add("maskable", &Graphic::m_Maskable);
}

Box2 Graphic::TouchBox() const {
    const Box2 box = Rect().LocalBox();
    // Positive margins enlarge the box: a low margin of 10 moves a minimum of -50 to -60.
    return {box.min - m_TouchMargin.Low(), box.max + m_TouchMargin.High()};
}

}  // namespace Engine
