/*
 * Keeps a value and a handle size, and turns both into the anchors of the handle within its
 * parent. Drags change the value through SetValue, which places the handle before it tells
 * listeners.
 */
#include "engine/canvas/controls/Scrollbar.h"

namespace Engine {

REGISTER_COMPONENT(Scrollbar);

namespace {

constexpr float kSmallestHandle = 0.06f;

}  // namespace

void Scrollbar::Describe(Fields<Scrollbar>& fields) {
    fields.Base<Control>();
    fields.Add("handle", &Scrollbar::m_Handle);
    fields.Add("vertical", &Scrollbar::m_Vertical);
    fields.Add("value", &Scrollbar::m_Value);
    fields.Add("handleSize", &Scrollbar::m_HandleSize);
}

void Scrollbar::SetValue(float value) {
    value = Math::Clamp01(value);
    if (std::exchange(m_Value, value) == value) return;
    PlaceHandle();
    onValueChanged.Raise(value);
}

void Scrollbar::SetHandleSize(float size) {
    size = Math::Clamp(size, kSmallestHandle, 1);
    if (std::exchange(m_HandleSize, size) != size) PlaceHandle();
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    if (!m_Handle || !IsInteractable()) return;
    // Screen distance that takes the value from 0 to 1. On a track of 200 a handle of 0.2 leaves
    // 160, so a drag of 40 adds 0.25. A handle that fills the track leaves none, and the drag is
    // ignored.
    const float travel = m_Handle->ParentRect()->ScreenBox().Size()[SlideAxis()] * (1 - m_HandleSize);
    if (travel > 0) SetValue(m_Value + event.delta[SlideAxis()] / travel);
}

void Scrollbar::OnEnable() {
    Control::OnEnable();
    PlaceHandle();
}

void Scrollbar::PlaceHandle() {
    if (!m_Handle) return;
    Vec2 min(0), max(1);
    // Value 1 with size 0.2 anchors the handle from 0.8 to 1.
    min[SlideAxis()] = m_Value * (1 - m_HandleSize);
    max[SlideAxis()] = min[SlideAxis()] + m_HandleSize;
    m_Handle->SetAnchors(min, max);
    m_Handle->Owner().SetActive(m_HandleSize < 1);
}

}  // namespace Engine
