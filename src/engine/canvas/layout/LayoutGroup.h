#pragma once

#include "engine/canvas/layout/Layout.h"

namespace Engine {

/// Places its active children, in order from the top left.
class LayoutGroup : public Layout {
public:
    static void Describe(Fields<LayoutGroup>& fields);

    const Insets& Padding() const { return m_Padding; }
    void SetPadding(const Insets& padding) { m_Padding = padding; }

protected:
    struct Item {
        RectTransform& rect;
        float weight;
    };

    std::vector<Item> Items() const;

    /// The length inside the padding.
    float Room(Axis axis) const { return Rect().Size()[axis] - m_Padding.Total()[axis]; }

    /// Lays an item `offset` from the left or top of a block of that length, which is aligned in the room.
    void Lay(const Item& item, Axis axis, float blockLength, float offset, float size) const;

private:
    Insets m_Padding;
    Anchor m_Align;
};

}  // namespace Engine
