/*
 * Settles a scrolled row of pages on one page once the content slows down. OnUpdate drives this:
 * it measures how far the content moved since the last frame, waits while a drag or a tween is
 * running, and passes slow or resting content to Snap, which picks a page and hands over to
 * MoveToFocusedItem. The drag handlers leave it the drag's direction and a snap that is due.
 * Validate must run before any move, since it computes the limits to which targets are clamped.
 */
#include "ui/scroll/HorizontalSnapScrollView.h"

#include "engine/animation/Tween.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/layout/LineLayout.h"
#include "engine/canvas/layout/SizeFitter.h"
#include "engine/core/Log.h"
#include "ui/scroll/ContentRectSizeFilter.h"

namespace Orvik::Components {

REGISTER_COMPONENT(HorizontalSnapScrollView);

namespace {

constexpr float kLeastScrollReaction = 10;
// A page 1000 units wide gives way after 50.
constexpr float kReactionsToAPage = 20;
constexpr int kPostDragFrames = 10;

/// Closer than this, a page counts as being in place.
constexpr float kRoundingError = 0.01f;

}  // namespace

void HorizontalSnapScrollView::Describe(Fields<HorizontalSnapScrollView>& fields) {
    using Self = HorizontalSnapScrollView;
    fields.Add("m_StartIndex", &Self::m_StartIndex);
    fields.Add("m_MinSpringTime", &Self::m_MinSpringTime);
    fields.Add("m_MaxSpringTime", &Self::m_MaxSpringTime);
    fields.Add("m_SpringThreshold", &Self::m_SpringThreshold);
    fields.Add("m_AutoSetMinScollRection", &Self::m_AutoSetMinScollRection);
    fields.Add("m_MinScrollReaction", &Self::m_MinScrollReaction);
    fields.Add("m_TargetPosOffset", &Self::m_TargetPosOffset);
    fields.Add("m_ScrollView", &Self::m_ScrollView);
    fields.Add("m_Items", &Self::m_Items);
    fields.Add("m_ReverseList", &Self::m_ReverseList);
    fields.Add("m_PointToCheckDistanceToCenter", &Self::m_PointToCheckDistanceToCenter);
}

void HorizontalSnapScrollView::OnEnable() {
    m_CheckBoundary = m_ScrollView->Movement() == ScrollMovement::Unrestricted;
}

void HorizontalSnapScrollView::OnStart() {
    if (!m_Validated) Validate();
    m_PreviousItemIndex = m_StartIndex;
    MoveToItem(m_StartIndex, true);
}

void HorizontalSnapScrollView::Validate() {
    // The widths read below depend on the layout, so it is settled first.
    Layout::Settle(Owner());
    const float width = ContentWidth();
    const float pivot = Content()->Pivot().x;
    const float halfView = m_ScrollView->Viewport()->Width() / 2;
    // The limits keep the content's edges from entering the viewport. Content 3000 wide with a
    // pivot of 0.5, anchored at the centre of a viewport of 1000, may go from -1000 to 1000.
    m_ContentAnchoredXMin = -(width - width * pivot - halfView) + CentreOffset();
    m_ContentAnchoredXMax = width * pivot - halfView + CentreOffset();

    m_MinScrollReaction = std::max(m_MinScrollReaction, kLeastScrollReaction);
    // Set before the move below, because MoveToItem does nothing until then.
    m_Validated = true;
    if (m_StartIndex != m_PreviousItemIndex) MoveToItem(m_StartIndex, true);
}

float HorizontalSnapScrollView::ContentWidth() const {
    if (Content()->GetComponent<SizeFitter>()) return Content()->Width();

    // Without a size fitter the width is summed: padding 40, spacing 20 and three active pages of
    // 600 give 40 + 40 + 1800 = 1880.
    const Ref<HorizontalLayout> layout = Content()->GetComponent<HorizontalLayout>();
    float width = layout ? layout->Padding().Total().x + layout->Spacing() * static_cast<float>(TotalItems() - 1) : 0;
    for (const Ref<MainMenuScrollItem>& item : m_Items) {
        if (item->Owner().IsActiveSelf()) width += item->Rect().Width();
    }
    return width;
}

Ref<RectTransform> HorizontalSnapScrollView::Content() const {
    return m_ScrollView->Content();
}

float HorizontalSnapScrollView::ContentX() const {
    return Content()->AnchoredPosition().x;
}

void HorizontalSnapScrollView::SetContentX(float x) {
    Content()->SetAnchoredPosition({x, Content()->AnchoredPosition().y});
}

bool HorizontalSnapScrollView::IsOutOfBoundary() const {
    const bool outside = m_CheckBoundary && (ContentX() < m_ContentAnchoredXMin || ContentX() > m_ContentAnchoredXMax);
    if (outside) Log::Info("Out of boundary");
    return outside;
}

void HorizontalSnapScrollView::SetFocusedIndex(int index) {
    // Listeners hear only of changes. The index must be valid, as the page is looked up below
    // without a check.
    if (std::exchange(m_FocusedItemIndex, index) == index) return;
    onIndexChanged.Raise(index);
    if (m_AutoSetMinScollRection) m_MinScrollReaction = m_Items[m_FocusedItemIndex]->Rect().Width() / kReactionsToAPage;
}

float HorizontalSnapScrollView::DistanceTo(int index) const {
    const Vec2 way = m_Items[index]->Owner().Position() - m_PointToCheckDistanceToCenter->Owner().Position();
    // A page in place gives exactly 0, which leads to a time of 0 and no tween in
    // MoveToFocusedItem.
    return glm::length(way) < kRoundingError ? 0 : glm::length(way);
}

// On a tie the lower index wins. There must be at least one page, since page 0 is measured
// unconditionally.
void HorizontalSnapScrollView::FocusNearestItem() {
    int nearest = 0;
    for (int i = 1; i < TotalItems(); ++i) {
        if (DistanceTo(i) < DistanceTo(nearest)) nearest = i;
    }
    m_Distance = DistanceTo(nearest);
    SetFocusedIndex(nearest);
}

float HorizontalSnapScrollView::FocusedTargetX() const {
    const Vec2 target = ContentPositionShowing(*Content(), m_Items[m_FocusedItemIndex]->Rect()) - m_TargetPosOffset;
    return Math::Clamp(target.x + CentreOffset(), m_ContentAnchoredXMin, m_ContentAnchoredXMax);
}

float HorizontalSnapScrollView::CentreOffset() const {
    // Positions are taken from the content's anchor, and a content anchored off the centre would otherwise stop
    // its pages that far to one side.
    const RectTransform& content = *Content();
    // Stretched content has two anchors, and the pivot picks the point between them: 0 and 1 with
    // a pivot of 0.5 give 0.5, so no offset. Content anchored at 0 in a viewport of 1000 gets 500.
    const float anchor = Math::LerpUnclamped(content.AnchorMin().x, content.AnchorMax().x, content.Pivot().x);
    return m_ScrollView->Viewport()->Width() * (0.5f - anchor);
}

void HorizontalSnapScrollView::MoveToItem(int index, bool immediately) {
    if (!m_Items.HasIndex(index) || !m_Validated) return;
    SetFocusedIndex(index);
    MoveToFocusedItem(immediately, m_SpringThreshold);
}

void HorizontalSnapScrollView::MoveToFocusedItem(bool immediately, float speed) {
    m_SnapIsDue = false;
    m_ScrollView->StopMovement();
    if (immediately) {
        SetContentX(FocusedTargetX());
        onScrollEnd.Raise();
        ShowOnlyFocusedItem();
        m_PreviousItemIndex = m_FocusedItemIndex;
        return;
    }

    m_IsSnapping = false;
    if (m_Distance == 0) m_Distance = DistanceTo(m_FocusedItemIndex);
    // Frames needed at this speed, turned into seconds: 600 units at 15 a frame take 40 frames,
    // about 0.67 s at 60 frames a second.
    const float time = m_Distance * Time::Delta() / speed;
    // Written this way round to reject NaN as well, which 0 / 0 would give.
    if (!(time > 0)) return;

    // Pages passed on the way are shown too: a move from 1 to 3 also shows 2. The others stay as
    // they are while the countdown after a drag runs.
    const auto [first, last] = std::minmax(m_PreviousItemIndex, m_FocusedItemIndex);
    for (int i = 0; i < TotalItems(); ++i) {
        if (i >= first && i <= last) {
            m_Items[i]->Show();
        } else if (m_PostDragging == 0) {
            m_Items[i]->Hide();
        }
    }
    TweenTo(FocusedTargetX(), Math::Clamp(time, m_MinSpringTime, m_MaxSpringTime));
}

void HorizontalSnapScrollView::TweenTo(float x, float seconds) {
    // Two tweens at once would both write the content's position.
    Tweens::KillAllOf(this);
    Tweens::Value(this, ContentX(), x, seconds, Bind(this, &HorizontalSnapScrollView::SetContentX))
        .OnStart([this] {
            m_IsSnapping = true;
            onScrollStart.Raise();
        })
        .OnComplete([this] {
            ShowOnlyFocusedItem();
            m_PostDragging = 0;
            m_PreviousItemIndex = m_FocusedItemIndex;
            // Cleared before the event, so that its listeners see IsSnapping as false.
            m_IsSnapping = false;
            onScrollEnd.Raise();
        });
}

void HorizontalSnapScrollView::ShowOnlyFocusedItem() {
    for (int i = 0; i < TotalItems(); ++i) i == m_FocusedItemIndex ? m_Items[i]->Show() : m_Items[i]->Hide();
}

bool HorizontalSnapScrollView::TakesDrag(Vec2 direction) const {
    return m_ScrollView->TakesDrag(direction);
}

void HorizontalSnapScrollView::OnBeginDrag(const PointerEvent&) {
    if (!m_ScrollView->IsHorizontal()) return;
    // A running snap would pull against the pointer. The flag is reset along with it, or OnUpdate
    // would go on waiting for that snap.
    Tweens::KillAllOf(this);
    m_IsSnapping = false;
    m_IsDraging = true;
    m_BeginDragPosition = Content()->AnchoredPosition();
    onScrollStart.Raise();
}

void HorizontalSnapScrollView::OnDrag(const PointerEvent&) {
    if (!m_ScrollView->IsHorizontal()) return;
    if (!std::exchange(m_IsDraging, true)) onScrollStart.Raise();
    FocusNearestItem();

    if (ContentX() == m_BeginDragPosition.x) return;
    // Content that moved right uncovers the page before: from page 2, page 1 is shown. At either
    // end the clamp gives the end page itself.
    const int neighbour = m_PreviousItemIndex + (ContentX() > m_BeginDragPosition.x ? -1 : 1);
    m_Items[Math::Clamp(neighbour, 0, TotalItems() - 1)]->Show();
}

void HorizontalSnapScrollView::OnEndDrag(const PointerEvent&) {
    m_IsDraging = false;
    m_PostDragging = kPostDragFrames;
    m_SnapIsDue = true;
    if (!IsOutOfBoundary()) m_DragFromLeft = ContentX() > m_BeginDragPosition.x;
}

void HorizontalSnapScrollView::OnUpdate() {
    if (!m_Validated || !m_ScrollView->IsHorizontal()) return;
    // Measured before the return below, so that the previous position stays current during drags
    // and snaps. Otherwise the first frame after one would take its whole travel for speed.
    m_Velocity = Content()->AnchoredPosition() - std::exchange(m_PreviousPosition, Content()->AnchoredPosition());
    if (m_IsDraging || m_IsSnapping) return;

    if (m_PostDragging > 0 && --m_PostDragging == 0) ShowOnlyFocusedItem();
    if (m_Velocity == Vec2()) return OnRest();

    m_CheckStop = true;
    if (!IsOutOfBoundary() && std::abs(m_Velocity.x) <= m_SpringThreshold) Snap(std::abs(m_Velocity.x));
}

void HorizontalSnapScrollView::OnRest() {
    if (std::exchange(m_CheckStop, false)) FocusNearestItem();

    // A drag that is released at rest has no glide to end in a snap.
    if (std::exchange(m_SnapIsDue, false) && ContentX() != FocusedTargetX()) Snap(m_SpringThreshold);
}

void HorizontalSnapScrollView::Snap(float speed) {
    FocusNearestItem();
    // Positive when the content is right of the page's resting place. With a reaction of 50, a
    // target of -1000 and content dragged right to -930, 70 is enough to step back a page. A drag
    // beyond halfway has already made the neighbour the nearest page; the sign is then reversed,
    // and no second step follows.
    const float past = ContentX() - FocusedTargetX();
    int step = 0;
    if (m_DragFromLeft && past > m_MinScrollReaction) step = -1;
    if (!m_DragFromLeft && past < -m_MinScrollReaction) step = 1;

    SetFocusedIndex(Math::Clamp(m_FocusedItemIndex + (m_ReverseList ? -step : step), 0, TotalItems() - 1));
    MoveToFocusedItem(false, speed);
}

}  // namespace Orvik::Components
