/*
 * Registers the mask and makes its padding a field.
 */
#include "engine/canvas/ClipMask.h"

namespace Engine {

REGISTER_COMPONENT(ClipMask);

void ClipMask::Describe(Fields<ClipMask>& fields) {
    fields.Add("padding", &ClipMask::m_Padding);
}

}  // namespace Engine
