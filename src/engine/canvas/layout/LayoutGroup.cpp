/*
 * Picks the children that take part in a layout, and places each within a block that is aligned in
 * the padded box.
 */
#include "engine/canvas/layout/LayoutGroup.h"

#include "engine/canvas/layout/LayoutItem.h"

namespace Engine {

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
    fields.Add("padding", &LayoutGroup::m_Padding);
    fields.Add("align", &LayoutGroup::m_Align);
}

std::vector<LayoutGroup::Item> LayoutGroup::Items() const {
    std::vector<Item> items;
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        const SceneObject& child = Owner().Child(i);
        if (!child.IsActiveSelf()) continue;
        RectTransform* rect = child.FindComponent<RectTransform>();
        const LayoutItem* wishes = child.FindComponent<LayoutItem>();
        if (rect && !(wishes && wishes->ignored)) items.push_back({*rect, wishes ? wishes->weight : 0});
    }
    return items;
}

void LayoutGroup::Lay(const Item& item, Axis axis, float blockLength, float offset, float size) const {
    // The alignment shares out the free room: with 400 of room, a block of 320 and an alignment of
    // 0.5, the block starts 40 in.
    const float blockStart =
        m_Padding.Shrink(Rect().LocalBox()).min[axis] + (Room(axis) - blockLength) * m_Align.Point()[axis];
    // On y, offsets run down from the top of the block: in one of 210, a cell of 100 at offset 0
    // starts at 110.
    item.rect.SetSpan(axis, blockStart + (axis == kAxisX ? offset : blockLength - offset - size), size);
}

}  // namespace Engine
