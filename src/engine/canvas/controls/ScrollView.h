#pragma once

#include "engine/canvas/controls/Scrollbar.h"

namespace Engine {

/// What happens when the content is moved past its end.
enum class ScrollMovement { Unrestricted, Elastic, Clamped };

/// Lets a finger drag and fling a content rectangle inside a viewport. It runs on unscaled time, after the game's
/// late updates, and follows whoever else moves the content. Drags across its axis go to a view further up.
class ScrollView : public CanvasElement, public DragHandler {
public:
    static void Describe(Fields<ScrollView>& fields);

    Ref<RectTransform> Content() const { return m_Content; }

    /// Its own rectangle, unless another was given.
    Ref<RectTransform> Viewport() const { return m_Viewport ? m_Viewport : Rect(); }
    Ref<Scrollbar> HorizontalScrollbar() const { return m_HorizontalScrollbar; }
    Ref<Scrollbar> VerticalScrollbar() const { return m_VerticalScrollbar; }

    bool IsHorizontal() const { return m_Horizontal; }
    bool IsVertical() const { return m_Vertical; }
    void SetHorizontal(bool scrolls) { m_Horizontal = scrolls; }
    void SetVertical(bool scrolls) { m_Vertical = scrolls; }

    ScrollMovement Movement() const { return m_Movement; }
    void SetMovement(ScrollMovement movement) { m_Movement = movement; }

    /// Of the content, in units a second.
    const Vec2& Velocity() const { return m_Velocity; }
    void SetVelocity(Vec2 velocity) { m_Velocity = velocity; }
    void StopMovement() { m_Velocity = {}; }
    bool IsDragging() const { return m_Pointer.has_value(); }

    /// From 0, which shows the content's left or bottom end, to 1. Content that fits reads as left and top.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Axis axis, float position);

    /// Moves the content on and reports. The canvas calls this once a frame, when layouts have settled.
    void Step();

    void OnDragPossible(const PointerEvent& event) override;
    bool TakesDrag(Vec2 direction) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// The normalized position, in each frame in which it changed.
    Event<Vec2> onValueChanged;

protected:
    void OnAssembled() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Scrolls(Axis axis) const { return axis == kAxisX ? m_Horizontal : m_Vertical; }
    Ref<Scrollbar> ScrollbarOf(Axis axis) const { return axis == kAxisX ? m_HorizontalScrollbar : m_VerticalScrollbar; }

    /// The anchored positions that the content may rest at.
    Box2 Range() const;
    void Glide(Axis axis, const Box2& range, float seconds);
    void Report();
    void FollowScrollbar(Axis axis, float value);

    Ref<RectTransform> m_Content;
    Ref<RectTransform> m_Viewport;
    Ref<Scrollbar> m_HorizontalScrollbar;
    Ref<Scrollbar> m_VerticalScrollbar;
    bool m_Horizontal = false;
    bool m_Vertical = true;
    ScrollMovement m_Movement = ScrollMovement::Elastic;
    bool m_Inertia = true;

    /// The share of its speed that a fling keeps after a second.
    float m_Deceleration = 0.1f;

    Vec2 m_Velocity;

    /// The finger that drags, and where it and the content were when that began.
    std::optional<int> m_Pointer;
    Vec2 m_GrabPoint;
    Vec2 m_GrabPosition;
    Vec2 m_LastPosition;

    std::optional<Vec2> m_Reported;
    bool m_Reporting = false;
};

}  // namespace Engine
