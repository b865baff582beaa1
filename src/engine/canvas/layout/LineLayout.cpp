/*
 * Measures and places a group's items along one axis. PreferredSize and Arrange each treat the
 * line's own axis apart from the one across it. Along the line both rely on FixedLength, the part
 * that weights can't change, so they agree on gaps and sizes.
 */
#include "engine/canvas/layout/LineLayout.h"

namespace Engine {

REGISTER_COMPONENT(HorizontalLayout);
REGISTER_COMPONENT(VerticalLayout);

void LineLayout::Describe(Fields<LineLayout>& fields) {
    fields.Base<LayoutGroup>();
    fields.Add("spacing", &LineLayout::m_Spacing);
    fields.Add("stretch", &LineLayout::m_Stretch);
    fields.Add("share", &LineLayout::m_Share);
}

std::optional<float> LineLayout::PreferredSize(Axis axis) const {
    const std::vector<Item> items = Items();
    if (axis == m_Axis) return FixedLength(items) + Padding().Total()[axis];

    float thickest = 0;
    for (const Item& item : items) thickest = std::max(thickest, item.rect.Size()[axis]);
    return thickest + Padding().Total()[axis];
}

void LineLayout::Arrange(Axis axis) {
    const std::vector<Item> items = Items();
    if (axis == m_Axis) return ArrangeAlong(items);
    for (const Item& item : items) {
        const float size = m_Stretch ? Room(axis) : item.rect.Size()[axis];
        Lay(item, axis, size, 0, size);
    }
}

void LineLayout::ArrangeAlong(const std::vector<Item>& items) const {
    float totalWeight = 0;
    for (const Item& item : items) totalWeight += WeightOf(item);
    const float fixed = FixedLength(items);
    // With a room of 300, a fixed length of 100 and weights of 1 and 3, 200 is spare and the two
    // get 50 and 150. Where the rest overflows the room, weighted children get 0.
    const float spare = totalWeight > 0 ? std::max(Room(m_Axis) - fixed, 0.0f) : 0;

    float offset = 0;
    for (const Item& item : items) {
        const float weight = WeightOf(item);
        const float size = weight > 0 ? spare * weight / totalWeight : item.rect.Size()[m_Axis];
        Lay(item, m_Axis, fixed + spare, offset, size);
        offset += size + m_Spacing;
    }
}

float LineLayout::FixedLength(const std::vector<Item>& items) const {
    // Starts one gap short, as the loop adds one per child: three of 50 with gaps of 10 make 170.
    float length = items.empty() ? 0 : -m_Spacing;
    for (const Item& item : items) length += m_Spacing + (WeightOf(item) > 0 ? 0 : item.rect.Size()[m_Axis]);
    return length;
}

}  // namespace Engine
