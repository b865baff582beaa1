#pragma once

#include "ui/layout/MyAlignment.h"

namespace Orvik::Components {

/// Deals its children into rows or columns round its origin. Its tween runs in game time.
class TableAlignmentUI final : public MyAlignment {
public:
    enum class TableLayoutType {
        Horizontal,  ///< Fills rows of at most `maxColumn`; takes Left, Right and Center.
        Vertical,    ///< Fills columns of at most `maxRow`; takes Top, Bottom and Center.
    };
    enum class Alignment { Top, Bottom, Left, Right, Center };

    static void Describe(Fields<TableAlignmentUI>& fields);

    /// Builds the groups and spans, and moves nothing.
    void Init();
    void Align() override;
    void AlignByTweener(Action<> onFinish = {}, std::optional<Curve> curve = {}) override;

    /// Fits its own rectangle round all places that its children have had since it was enabled.
    void AutoResizeContent();

    TableLayoutType tableLayoutType = TableLayoutType::Horizontal;
    Alignment alignmentType = Alignment::Top;

    /// The first row is at the top.
    bool reverseY = true;
    int maxRow = 0;
    int maxColumn = 0;
    float columnDistance = 0;
    float rowDistance = 0;

    /// The rows or columns, in order.
    List<List<Ref<SceneObject>>> childrenGroup;

private:
    void OnEnable() override;

    bool FillsRows() const { return tableLayoutType == TableLayoutType::Horizontal; }
    int GroupSize() const { return FillsRows() ? maxColumn : maxRow; }

    /// None when the alignment does not fit the layout.
    std::optional<Vec2> Target(int group, int index) const;
    void Put(SceneObject& child, Vec2 position);
    void SetProgress(float progress);

    bool m_AutoResizeContentX = false;
    bool m_AutoResizeContentY = false;
    Vec2 m_ContentSizeBonus;
    List<Ref<SceneObject>> m_IgnoredObjects;

    /// From the first column to the last, and from the first row to the last.
    float m_Width = 0;
    float m_Height = 0;
    Vec2 m_ChildTopRight;
    Vec2 m_ChildBotLeft;
};

}  // namespace Orvik::Components
