#pragma once

#include "engine/canvas/input/PointerHandlers.h"
#include "ui/scroll/MainMenuScrollItem.h"

namespace Engine {
class ScrollView;
}

namespace Orvik::Components {

/// A horizontal pager that snaps to a page after a drag, and shows only the pages in view.
/// It sits beside the scroll view that moves its pages. Speeds are in canvas units a frame.
class HorizontalSnapScrollView final : public Component, public DragHandler {
public:
    static void Describe(Fields<HorizontalSnapScrollView>& fields);

    Ref<RectTransform> Content() const;
    const List<Ref<MainMenuScrollItem>>& Items() const { return m_Items; }
    int TotalItems() const { return m_Items.Count(); }
    int FocusedItemIndex() const { return m_FocusedItemIndex; }
    bool IsSnapping() const { return m_IsSnapping; }
    bool IsDragging() const { return m_IsDraging; }

    /// Ignored before the pager has started.
    void MoveToItem(int index, bool immediately);

    bool TakesDrag(Vec2 direction) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    Event<int> onIndexChanged;

    /// At the start of a drag, and of every snap.
    Event<> onScrollStart;
    Event<> onScrollEnd;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

    void Validate();
    float ContentWidth() const;
    float ContentX() const;
    void SetContentX(float x);
    bool IsOutOfBoundary() const;

    void SetFocusedIndex(int index);
    void FocusNearestItem();
    float DistanceTo(int index) const;
    float FocusedTargetX() const;
    /// From the content's anchor to the viewport's centre, along x.
    float CentreOffset() const;

    void OnRest();
    void Snap(float speed);
    void MoveToFocusedItem(bool immediately, float speed);
    void TweenTo(float x, float seconds);
    void ShowOnlyFocusedItem();

    int m_StartIndex = 0;

    /// The shortest and longest snap, in seconds.
    float m_MinSpringTime = 0.4f;
    float m_MaxSpringTime = 0.8f;

    /// The speed below which gliding content snaps.
    float m_SpringThreshold = 15;

    /// How far a page must be dragged to give way to its neighbour, unless that follows the page's width.
    bool m_AutoSetMinScollRection = true;
    float m_MinScrollReaction = 50;
    Vec2 m_TargetPosOffset;

    Ref<ScrollView> m_ScrollView;
    List<Ref<MainMenuScrollItem>> m_Items;
    bool m_ReverseList = false;
    Ref<RectTransform> m_PointToCheckDistanceToCenter;

    float m_ContentAnchoredXMin = 0;
    float m_ContentAnchoredXMax = 0;
    int m_FocusedItemIndex = -1;

    /// The page from which the last move started.
    int m_PreviousItemIndex = -1;
    bool m_IsSnapping = false;
    bool m_IsDraging = false;
    bool m_Validated = false;

    Vec2 m_PreviousPosition;
    Vec2 m_Velocity;

    /// To the nearest page, at the last search.
    float m_Distance = 0;
    Vec2 m_BeginDragPosition;
    bool m_DragFromLeft = false;
    bool m_CheckBoundary = false;
    bool m_CheckStop = false;

    /// Frames left until the pages beside the focused one are hidden.
    int m_PostDragging = 0;

    /// A drag was released, and no move has been asked for since.
    bool m_SnapIsDue = false;
};

}  // namespace Orvik::Components
