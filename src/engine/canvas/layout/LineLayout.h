#pragma once

#include "engine/canvas/layout/LayoutGroup.h"

namespace Engine {

/// Lines its children up along one axis. They keep their sizes unless they have a weight or it stretches them.
class LineLayout : public LayoutGroup {
public:
    static void Describe(Fields<LineLayout>& fields);

    float Spacing() const { return m_Spacing; }
    void SetSpacing(float spacing) { m_Spacing = spacing; }

    std::optional<float> PreferredSize(Axis axis) const override;

protected:
    explicit LineLayout(Axis axis) : m_Axis(axis) {}

private:
    void Arrange(Axis axis) override;
    void ArrangeAlong(const std::vector<Item>& items) const;
    float WeightOf(const Item& item) const { return item.weight > 0 ? item.weight : m_Share ? 1 : 0; }

    /// The gaps, and the children that have no weight.
    float FixedLength(const std::vector<Item>& items) const;

    Axis m_Axis;
    float m_Spacing = 0;

    /// Children fill it across its axis.
    bool m_Stretch = false;

    /// Every child has a weight of 1, unless it has one of its own.
    bool m_Share = false;
};

class HorizontalLayout final : public LineLayout {
public:
    HorizontalLayout() : LineLayout(kAxisX) {}
};

class VerticalLayout final : public LineLayout {
public:
    VerticalLayout() : LineLayout(kAxisY) {}
};

}  // namespace Engine
