/*
 * Follows each finger from press to lift and tells the scene's handlers about it. Step keeps a
 * Finger record per touch, which carries the receivers found so far to the later steps: Press
 * picks the object that hears the press, Move starts a drag once the finger is far enough away,
 * and Release closes both. Calls go out through Tell, which takes an empty receiver as nobody to
 * call.
 */
#include "engine/canvas/input/PointerRouter.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/Graphic.h"
#include "engine/platform/DebugConsole.h"
#include "engine/platform/Input.h"

namespace Engine {

namespace {

/// In canvas units: about a millimetre and a half on a phone.
constexpr float kDragThreshold = 20;

template <class Handler>
List<Ref<Component>> HandlersOn(Ref<SceneObject> object) {
    List<Ref<Component>> handlers;
    for (int i = 0; object && i < object->ComponentCount(); ++i) {
        Component& component = object->ComponentAt(i);
        if (component.IsActiveAndEnabled() && dynamic_cast<Handler*>(&component)) handlers.push_back(component);
    }
    return handlers;
}

template <class Handler>
Ref<SceneObject> NearestWith(Ref<SceneObject> object) {
    while (object && HandlersOn<Handler>(object).empty()) object = object->Parent();
    return object;
}

// The handlers are gathered before the first call, and each is tested again before its own, since
// an earlier one may have disabled or destroyed it.
template <class Handler, class... Args>
void Tell(Ref<SceneObject> object, void (Handler::*method)(const Args&...), const Args&... args) {
    for (const Ref<Component>& component : HandlersOn<Handler>(object)) {
        if (!component || !component->IsActiveAndEnabled()) continue;
        Faults::Guard(component.Get(), [&] { (dynamic_cast<Handler&>(*component).*method)(args...); });
    }
}

// Climbs from the nearest drag handler to the first object whose handlers all take the direction,
// so a sideways list inside an upright one can leave an upward drag to the outer. When every
// object refuses, the nearest gets it after all.
Ref<SceneObject> DragReceiver(Ref<SceneObject> touched, Vec2 direction) {
    const auto takes = [&](const Ref<Component>& handler) {
        return dynamic_cast<DragHandler&>(*handler).TakesDrag(direction);
    };
    const Ref<SceneObject> nearest = NearestWith<DragHandler>(touched);
    for (Ref<SceneObject> object = nearest; object; object = NearestWith<DragHandler>(object->Parent())) {
        if (std::ranges::all_of(HandlersOn<DragHandler>(object), takes)) return object;
    }
    return nearest;
}

}  // namespace

PointerRouter& PointerRouter::Get() {
    return PerRun<PointerRouter>();
}

Ref<SceneObject> PointerRouter::PressReceiver(Ref<SceneObject> touched) {
    return NearestWith<PressHandler>(touched);
}

void PointerRouter::Step() {
    // A copy, since a handler may cancel the touches.
    for (const Touch& touch : std::vector(Input::Touches())) {
        // A finger that came down under the open console gets no record, so its later moves and
        // its lift are passed over.
        if (touch.phase == TouchPhase::Began) {
            // The open console lies over the whole screen, and takes the finger.
            if (!DebugConsole::IsOpen()) m_Fingers[touch.id] = Press(touch);
        } else if (Finger* finger = m_Fingers.Find(touch.id)) {
            Move(*finger, touch.position);
            if (!touch.IsLifted()) continue;
            Release(*finger, touch.phase == TouchPhase::Ended);
            m_Fingers.Remove(touch.id);
        }
    }
}

void PointerRouter::Select(Ref<SceneObject> object) {
    if (m_Selected == object) return;
    Tell(std::exchange(m_Selected, object), &PressHandler::OnDeselect);
    Tell(object, &PressHandler::OnSelect);
}

PointerRouter::Finger PointerRouter::Press(const Touch& touch) {
    Finger finger{.event = {.pointerId = touch.id, .position = touch.position, .pressPosition = touch.position}};
    if (const Ref<Graphic> graphic = Canvases::HitTest(touch.position)) {
        finger.event.pressed = graphic->Owner();
        finger.event.pressWorldPosition = graphic->Rect().ScreenToWorld(touch.position).value_or(Vec3());
        finger.pressReceiver = PressReceiver(graphic->Owner());
        // At a scale factor of 3 the finger must go 60 pixels.
        finger.dragThreshold = kDragThreshold * graphic->Owner().GetComponentInParent<Canvas>()->ScaleFactor();
    }
    // A press on nothing comes here with no receiver, and so clears the selection.
    Select(finger.pressReceiver);
    Tell(finger.pressReceiver, &PressHandler::OnPointerDown, finger.event);
    Tell(NearestWith<DragHandler>(finger.event.pressed), &DragHandler::OnDragPossible, finger.event);
    return finger;
}

void PointerRouter::Move(Finger& finger, Vec2 position) {
    PointerEvent& event = finger.event;
    event.delta = position - std::exchange(event.position, position);
    if (event.delta == Vec2()) return;

    if (!finger.passedThreshold && glm::distance(position, event.pressPosition) >= finger.dragThreshold) {
        BeginDrag(finger);
    }
    // The frame that begins a drag sends OnDrag too, with that frame's delta alone; the way
    // covered before it shows only in the distance from pressPosition.
    Tell(finger.dragReceiver, &DragHandler::OnDrag, event);
}

void PointerRouter::BeginDrag(Finger& finger) {
    const PointerEvent& event = finger.event;
    finger.passedThreshold = true;
    finger.dragReceiver = DragReceiver(event.pressed, event.position - event.pressPosition);
    // When another object takes the finger, the pressed one hears its release now and is cleared,
    // so that Release sends it neither a second one nor a click. An object that hears both keeps
    // its press, and may still be clicked after its drag.
    if (finger.dragReceiver && finger.dragReceiver != finger.pressReceiver) {
        Tell(std::exchange(finger.pressReceiver, nullptr), &PressHandler::OnPointerUp, event);
    }
    Tell(finger.dragReceiver, &DragHandler::OnBeginDrag, event);
}

void PointerRouter::Release(const Finger& finger, bool mayClick) {
    // Tested first, since a control may change its size when it is let go.
    const Ref<Graphic> under = mayClick && finger.pressReceiver ? Canvases::HitTest(finger.event.position) : nullptr;
    // Receivers are compared, not graphics, so a finger pressed on a button's label and lifted on
    // its background still clicks.
    const bool clicked = under && PressReceiver(under->Owner()) == finger.pressReceiver;

    Tell(finger.pressReceiver, &PressHandler::OnPointerUp, finger.event);
    if (clicked) Tell(finger.pressReceiver, &PressHandler::OnPointerClick, finger.event);
    Tell(finger.dragReceiver, &DragHandler::OnEndDrag, finger.event);
}

}  // namespace Engine
