/*
 * Makes the component and its two settings known by name; nothing is drawn here.
 */
#include "engine/canvas/graphics/Shadow.h"

namespace Engine {

REGISTER_COMPONENT(Shadow);

void Shadow::Describe(Fields<Shadow>& fields) {
    fields.Add("color", &Shadow::m_Color);
    fields.Add("offset", &Shadow::m_Offset);
}

}  // namespace Engine
