/*
 * Registers the component and lists its rect, bounds and bar as named fields, without giving them
 * any behaviour.
 */
#include "framework/debug/DebugDrawHandlesExample.h"

namespace Orvik::Common {

REGISTER_COMPONENT(DebugDrawHandlesExample);

void DebugDrawHandlesExample::Describe(Fields<DebugDrawHandlesExample>& fields) {
    fields.Add("rect", &DebugDrawHandlesExample::rect);
    fields.Add("bounds", &DebugDrawHandlesExample::bounds);
    fields.Add("bar", &DebugDrawHandlesExample::bar);
}

}  // namespace Orvik::Common
