/*
 * Shows a long list through a small pool of cells. Init sizes the container for the whole list,
 * activates enough cells for the viewport and its buffer, and fills them. From then on the
 * scrollbar's changes reach ScrollBarChanged, which finds the first item needed and gives the live
 * cells new places and indices. Until Init has made cells live, scrolling changes nothing.
 */
#include "ui/scroll/OptimizedVerticalScrollView.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/controls/Scrollbar.h"
#include "engine/scene/Templates.h"
#include "framework/scene/ItemLists.h"

namespace Orvik::Components {

REGISTER_COMPONENT(OptimizedVerticalScrollView);

namespace {

// Measure reads the first cell, so the pool is filled even for an empty list.
constexpr int kFirstCells = 5;

/// Grids map their cells a little further down than the scrollbar says.
constexpr float kGridLead = 0.06f;

// A scroll to an item: units a second, and its shortest and longest time.
constexpr float kScrollSpeed = 5000;
constexpr float kShortestScroll = 0.04f;
constexpr float kLongestScroll = 0.4f;

}  // namespace

void OptimizedVerticalScrollView::Describe(Fields<OptimizedVerticalScrollView>& fields) {
    using Self = OptimizedVerticalScrollView;
    fields.Add("scrollView", &Self::scrollView);
    fields.Add("container", &Self::container);
    fields.Add("prefab", &Self::prefab);
    fields.Add("total", &Self::total);
    fields.Add("spacing", &Self::spacing);
    fields.Add("totalCellOnRow", &Self::totalCellOnRow);
    fields.Add("m_TotalBuffer", &Self::m_TotalBuffer);
    fields.Add("autoMatchHeight", &Self::autoMatchHeight);
    fields.Add("minViewHeight", &Self::minViewHeight);
    fields.Add("maxViewHeight", &Self::maxViewHeight);
}

void OptimizedVerticalScrollView::OnStart() {
    scrollView->VerticalScrollbar()->onValueChanged.Add(this, &OptimizedVerticalScrollView::ScrollBarChanged);
}

Ref<RectTransform> OptimizedVerticalScrollView::Content() const {
    return scrollView->Content();
}

float OptimizedVerticalScrollView::ScrollHeight() const {
    return scrollView->Rect().Height();
}

void OptimizedVerticalScrollView::Init(Ref<OptimizedScrollItem> cellTemplate, int totalItems, bool force) {
    prefab = cellTemplate;
    for (const Ref<OptimizedScrollItem>& cell : m_ListItem) {
        cell->Owner().SetActive(false);
        cell->ResetIndex();
    }
    Init(totalItems, force);
}

void OptimizedVerticalScrollView::Init(int totalItems, bool force) {
    if (totalItems == total && !force) return;
    RecallCells();
    total = totalItems;
    // Rows and columns are found by dividing by this, so it must not be 0.
    totalCellOnRow = std::max(totalCellOnRow, 1);
    Measure();

    // A viewport of 500 with rows of 120 fits 5 when rounded up; with 2 buffer rows and one
    // column, 7 cells are live. A list of 3 items gets 3.
    m_OptimizedTotal = std::min(total, m_TotalVisible + BufferCells());
    for (int i = 0; i < m_OptimizedTotal; ++i) {
        const Ref<OptimizedScrollItem> cell = ComponentExtension::Obtain(m_ListItem, container->Owner());
        cell->Owner().SetActive(true);
        ShowItem(*cell, i);
    }
    if (!prefab->Owner().IsTemplate()) prefab->Owner().SetActive(false);
    // The top of the list at the top of the view, wherever the list's pivot is.
    const float belowPivot = container->Height() * (1 - container->Pivot().y);
    // With a viewport of 500 and a container of 1200 pivoted at 0.5 this gives 250 - 600 = -350,
    // which puts the container's top edge at 250, the viewport's top.
    container->SetAnchoredPosition({0, scrollView->Viewport()->Height() / 2 - belowPivot});
}

void OptimizedVerticalScrollView::RecallCells() {
    while (m_ListItem.Count() < kFirstCells) m_ListItem.push_back(Clone(prefab, container->Owner()));
    for (const Ref<OptimizedScrollItem>& cell : m_ListItem) cell->Owner().SetActive(false);
}

void OptimizedVerticalScrollView::Measure() {
    const Ref<RectTransform> cell = m_ListItem[0]->GetComponent<RectTransform>();
    const Vec2 size = cell->Size();
    m_PrefabSizeY = size.y + spacing;
    m_PrefabSizeX = totalCellOnRow < 2 ? size.x : size.x + spacing;
    m_Pivot = cell->Pivot();

    // Rounds up, so a part-filled last row counts: 10 items in rows of 3 take 4 rows.
    const int rows = (total + totalCellOnRow - 1) / totalCellOnRow;
    container->SetSize({size.x * static_cast<float>(totalCellOnRow), m_PrefabSizeY * static_cast<float>(rows)});
    m_HalftSizeContainer = container->Height() / 2;
    m_StartPos = {0, m_HalftSizeContainer - size.y / 2};
    // Comes before the viewport is read, since a new view height can change how many rows fit.
    if (autoMatchHeight) MatchHeight();

    const float viewHeight = scrollView->Viewport()->Height();
    m_TotalVisible = m_PrefabSizeY > 0 ? Math::CeilToInt(viewHeight / m_PrefabSizeY) * totalCellOnRow : 0;
}

void OptimizedVerticalScrollView::MatchHeight() {
    const float need = container->Height() + 2 * spacing;
    // A maximum of 0 means no limit. With a maximum of 800, a need of 1220 gives 800; with a
    // minimum of 400, a need of 300 gives 400.
    const bool tooTall = maxViewHeight > 0 && maxViewHeight < need;
    scrollView->Rect().SetSize(kAxisY, tooTall ? maxViewHeight : std::max(need, minViewHeight));
}

void OptimizedVerticalScrollView::ShowItem(OptimizedScrollItem& cell, int index) {
    // Integer division on purpose: with 3 columns, item 7 is in column 1 of row 2.
    const Vec2 place(index % totalCellOnRow, index / totalCellOnRow);
    cell.GetComponent<RectTransform>()->SetAnchoredPosition(
        {m_PrefabSizeX / 2 + place.x * m_PrefabSizeX - container->Width() / 2, m_StartPos.y - place.y * m_PrefabSizeY});
    cell.UpdateContent(index);
}

void OptimizedVerticalScrollView::ScrollBarChanged(float normalizedPosition) {
    if (m_OptimizedTotal <= 0) return;
    const float down = std::min(1 - normalizedPosition + (totalCellOnRow >= 2 ? kGridLead : 0), 1.0f);
    // Halfway down 100 items, with 5 visible and 2 in the buffer, 47.5 rounds up to 48 and the
    // first item is 46; 7 live cells then show 46 to 52. As `down` is at most 1, the range ends at
    // the last item.
    const int first = std::max(0, Math::CeilToInt(down * static_cast<float>(total - m_TotalVisible)) - BufferCells());

    // An item always lands on the same cell, so scrolling by a row refills only one row.
    for (int index = first; index < first + m_OptimizedTotal; ++index)
        ShowItem(*m_ListItem[index % m_OptimizedTotal], index);
}

void OptimizedVerticalScrollView::MoveToEnd(float normalizedPosition) {
    scrollView->StopMovement();
    scrollView->VerticalScrollbar()->SetValue(normalizedPosition);
    // Maps the cells directly, so they are refilled even if the scrollbar already had this value.
    ScrollBarChanged(normalizedPosition);
}

void OptimizedVerticalScrollView::MoveToTargetIndex(int index, bool tween, Action<> onFinished) {
    index = std::max(std::min(index, total - 1), 0);
    const float height = Content()->Height();
    const float range = height - scrollView->Viewport()->Height();
    const int row = index / totalCellOnRow;
    const float rowTop = m_PrefabSizeY * static_cast<float>(row) - m_PrefabSizeY * (0.5f - m_Pivot.y);
    // Content 1200 high and pivoted at 0.5, in a viewport of 500, has a range of 700. Row 3 at a
    // pitch of 120 starts at 360, so y is 0 - (350 - 360) = 10. Rows near the end are capped at
    // the range, which stops the content at its bottom edge.
    const float y = height * (Content()->Pivot().y - 0.5f) - (range / 2 - std::min(rowTop, range));
    scrollView->StopMovement();
    if (tween) return TweenContentTo(y, std::move(onFinished));

    Content()->SetAnchoredPosition({0, y});
    for (const Ref<OptimizedScrollItem>& cell : m_ListItem) cell->ResetIndex();
    // The scroll position is estimated from the index: index 3 of 10 gives 0.6. An empty list is
    // left out, as it would divide by 0.
    if (total > 0) ScrollBarChanged(1 - static_cast<float>(index + 1) / static_cast<float>(total));
}

void OptimizedVerticalScrollView::TweenContentTo(float y, Action<> onFinished) {
    const float from = Content()->AnchoredPosition().y;
    const float seconds =
        from == y ? 0 : Math::Clamp(std::abs(y - from) / kScrollSpeed, kShortestScroll, kLongestScroll);
    // Scrolling by hand is off until the tween completes, so that the two don't compete for the
    // position.
    scrollView->SetVertical(false);
    m_Scrolling.Kill();
    m_Scrolling =
        Tweens::Value(this, from, y, seconds, [this](float value) { Content()->SetAnchoredPosition({0, value}); })
            .SetEase(Ease::InOutQuad)
            .OnComplete([this, onFinished] {
                // Restored before the callback, which thus finds the list scrollable again.
                scrollView->SetVertical(true);
                onFinished();
            });
}

}  // namespace Orvik::Components
