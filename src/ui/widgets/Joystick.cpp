/*
 * Turns a finger's drag into a direction with a strength from 0 to 1. JoystickArea takes the
 * touches, shows and places the stick, and passes the drags on to Joystick. Joystick moves the
 * thumb and stores its offset, which OnPhysicsStep reports until Release clears it. Hiding the
 * stick disables it and so releases it too.
 */
#include "ui/widgets/Joystick.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"

namespace Orvik::Components {

REGISTER_COMPONENT(Joystick);
REGISTER_COMPONENT(JoystickArea);

namespace {

/// The first finger, or the left mouse button where the platform tells them apart.
bool IsFirstFinger(const PointerEvent& event) {
    return event.pointerId == 0 || event.pointerId == -1;
}

}  // namespace

void Joystick::Describe(Fields<Joystick>& fields) {
    fields.Add("thumb", &Joystick::thumb);
    fields.Add("radius", &Joystick::radius);
}

void Joystick::OnDrag(const PointerEvent& event) {
    m_Held = true;
    // If the screen point cannot be converted, the thumb's present offset is used again and the
    // stick holds still.
    Vec2 offset = Rect().ScreenToLocal(event.position).value_or(position * radius);
    // Keeps the direction and cuts the length. With a radius of 50, an offset of (60, 80) has
    // length 100 and becomes (30, 40), so position is (0.6, 0.8). The radius must be above 0, as
    // position is divided by it.
    if (glm::length(offset) > radius) offset = Math::Normalized(offset) * radius;
    thumb->Owner().SetLocalPosition({offset, 0});
    position = offset / radius;
}

void Joystick::OnPhysicsStep() {
    if (!Math::IsZero({position, 0})) onDrag.Raise({position, 0});
}

void Joystick::Release() {
    position = {};
    if (thumb) thumb->Owner().SetLocalPosition({});
    // Clearing the flag as it is read makes the end of a drag report once, even when the stick is
    // hidden and the drag's own end also arrives.
    if (std::exchange(m_Held, false)) onDragEnd.Raise();
}

void JoystickArea::Describe(Fields<JoystickArea>& fields) {
    fields.Add("canvas", &JoystickArea::canvas);
    fields.Add("joystick", &JoystickArea::joystick);
    fields.Add("autoHideJoystick", &JoystickArea::autoHideJoystick);
}

void JoystickArea::OnPointerDown(const PointerEvent& event) {
    if (!IsFirstFinger(event)) return;
    ShowStick(true);
    PlaceStick(event);
}

void JoystickArea::OnPointerUp(const PointerEvent& event) {
    if (!IsFirstFinger(event)) return;
    PlaceStick(event);
    ShowStick(false);
}

void JoystickArea::OnBeginDrag(const PointerEvent& event) {
    if (IsFirstFinger(event)) joystick->OnBeginDrag(event);
}

void JoystickArea::OnDrag(const PointerEvent& event) {
    if (!IsFirstFinger(event)) return;
    // A finger still held from before the area was hidden brings the stick back as a press would, and steers anew.
    if (autoHideJoystick && !joystick->Owner().IsActive()) {
        ShowStick(true);
        PlaceStick(event);
    }
    joystick->OnDrag(event);
}

void JoystickArea::OnEndDrag(const PointerEvent& event) {
    if (IsFirstFinger(event)) joystick->OnEndDrag(event);
}

void JoystickArea::ShowStick(bool show) {
    // With autoHideJoystick off the stick stays visible, but PlaceStick still moves it.
    if (autoHideJoystick && joystick) joystick->Owner().SetActive(show);
}

void JoystickArea::PlaceStick(const PointerEvent& event) {
    if (!canvas) canvas = Owner().GetComponentInParent<Canvas>();
    // An overlay canvas takes screen coordinates as positions, a camera canvas needs the world
    // point of the press, and on a world canvas the stick stays where it is.
    switch (canvas->Mode()) {
        case CanvasMode::Overlay: return joystick->Owner().SetPosition({event.position, 0});
        case CanvasMode::Camera: return joystick->Owner().SetPosition(event.pressWorldPosition);
        case CanvasMode::World: return;
    }
}

}  // namespace Orvik::Components
