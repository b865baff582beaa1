/*
 * Gives the test cell its content: the item's index becomes the object's name, which the label
 * then reads back, so the name has to be set first.
 */
#include "ui/scroll/OptimizedScrollItem.h"

#include "engine/canvas/graphics/Label.h"

namespace Orvik::Components {

REGISTER_COMPONENT(OptimizedScrollItem);
REGISTER_COMPONENT(OptimizedScrollItemTest);

void OptimizedScrollItemTest::Describe(Fields<OptimizedScrollItemTest>& fields) {
    fields.Add("mTxtIndex", &OptimizedScrollItemTest::mTxtIndex);
}

void OptimizedScrollItemTest::UpdateContent(int index) {
    OptimizedScrollItem::UpdateContent(index);
    Owner().SetName(std::to_string(index));
    mTxtIndex->SetText(Name());
}

}  // namespace Orvik::Components
