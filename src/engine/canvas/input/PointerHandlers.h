#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

/// One finger, at one moment. Positions are screen pixels from the bottom left.
struct PointerEvent {
    /// The first finger is 0, and so is the mouse.
    int pointerId = 0;
    Vec2 position;

    /// Movement since the last frame.
    Vec2 delta;
    Vec2 pressPosition;

    /// The object whose graphic was pressed, and the point of the world at which that happened.
    Ref<SceneObject> pressed;
    Vec3 pressWorldPosition;
};

/// A component derives from this to hear presses. They go to the nearest object, from the touched graphic upwards,
/// that has such a component enabled.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}

    /// Comes before the click and the end of a drag; and early, when a drag on another object takes the finger.
    virtual void OnPointerUp(const PointerEvent&) {}

    /// The finger lifted over the object that it pressed.
    virtual void OnPointerClick(const PointerEvent&) {}

    /// Just before a press on it that follows one elsewhere, and the reverse.
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

protected:
    ~PressHandler() = default;
};

/// A component derives from this to hear drags, which begin once the finger has moved a few units.
class DragHandler {
public:
    /// A finger came down that may drag it.
    virtual void OnDragPossible(const PointerEvent&) {}

    /// False passes a drag that sets off this way to a handler further up, if there is one that takes it.
    virtual bool TakesDrag(Vec2 /*direction*/) const { return true; }

    virtual void OnBeginDrag(const PointerEvent&) {}

    /// In each frame in which the finger moved.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

}  // namespace Engine
