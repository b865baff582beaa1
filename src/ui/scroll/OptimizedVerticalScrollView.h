#pragma once

#include "engine/animation/Tween.h"
#include "ui/scroll/OptimizedScrollItem.h"

namespace Engine {
class RectTransform;
class ScrollView;
}  // namespace Engine

namespace Orvik::Components {

/// A vertical list of any length that keeps only as many cells as its viewport needs, and recycles them.
/// The container and the cells are anchored and pivoted at their centres; the scroll view needs a scrollbar.
class OptimizedVerticalScrollView final : public Component {
public:
    static void Describe(Fields<OptimizedVerticalScrollView>& fields);

    /// Also makes every cell fill itself anew.
    void Init(Ref<OptimizedScrollItem> cellTemplate, int totalItems, bool force);

    /// Rebuilds the list. Unless forced, it does nothing when the count is the same.
    void Init(int totalItems, bool force);

    void MoveToTop() { MoveToEnd(1); }
    void MoveToBot() { MoveToEnd(0); }

    /// Brings an item to the top of the viewport. `onFinished` runs only after a tween.
    void MoveToTargetIndex(int index, bool tween, Action<> onFinished = {});

    /// Maps the cells to the items at a scroll position: 1 is the top.
    void ScrollBarChanged(float normalizedPosition);

    const List<Ref<OptimizedScrollItem>>& GetListItem() const { return m_ListItem; }
    Ref<RectTransform> Content() const;
    float ScrollHeight() const;

    Ref<ScrollView> scrollView;
    Ref<RectTransform> container;
    Ref<OptimizedScrollItem> prefab;
    int total = 1;
    float spacing = 0;
    int totalCellOnRow = 1;

    /// Fits the scroll view's height to the list, within these limits where they are above 0.
    bool autoMatchHeight = false;
    float minViewHeight = 0;
    float maxViewHeight = 0;

private:
    void OnStart() override;

    void RecallCells();
    void Measure();
    void MatchHeight();
    void ShowItem(OptimizedScrollItem& cell, int index);
    void MoveToEnd(float normalizedPosition);
    void TweenContentTo(float y, Action<> onFinished);
    int BufferCells() const { return m_TotalBuffer * totalCellOnRow; }

    /// Cells that fit the viewport, and the rows kept beyond those.
    int m_TotalVisible = 0;
    int m_TotalBuffer = 2;
    float m_HalftSizeContainer = 0;

    /// From one row to the next, and from one column to the next.
    float m_PrefabSizeY = 0;
    float m_PrefabSizeX = 0;

    /// The pool, of which the first `m_OptimizedTotal` are live.
    List<Ref<OptimizedScrollItem>> m_ListItem;
    int m_OptimizedTotal = 0;

    /// Of the first row, and of a cell.
    Vec2 m_StartPos;
    Vec2 m_Pivot;
    Tween m_Scrolling;
};

}  // namespace Orvik::Components
