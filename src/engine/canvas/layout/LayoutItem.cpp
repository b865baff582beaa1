/*
 * Registers the component and describes its two fields, so they are known by name.
 */
#include "engine/canvas/layout/LayoutItem.h"

namespace Engine {

REGISTER_COMPONENT(LayoutItem);

void LayoutItem::Describe(Fields<LayoutItem>& fields) {
    fields.Add("ignored", &LayoutItem::ignored);
    fields.Add("weight", &LayoutItem::weight);
}

}  // namespace Engine
