#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/input/PointerHandlers.h"
#include "framework/Namespaces.h"

namespace Engine {
class Canvas;
}

namespace Orvik::Components {

/// The movement stick. While its thumb is off centre it reports at every physics step, also when the finger rests.
class Joystick final : public CanvasElement, public DragHandler {
public:
    static void Describe(Fields<Joystick>& fields);

    void OnBeginDrag(const PointerEvent&) override { onDragBegin.Raise(); }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { Release(); }

    Event<> onDragBegin;

    /// `position`, as x and y.
    Event<Vec3> onDrag;

    /// Once, when the drag ends or the stick is disabled.
    Event<> onDragEnd;

    Ref<RectTransform> thumb;

    /// How far the thumb goes, in the stick's own units.
    float radius = 50;

    /// The thumb's offset as a share of the radius.
    Vec2 position;

private:
    void OnEnable() override { m_Held = true; }
    void OnDisable() override { Release(); }
    void OnPhysicsStep() override;

    void Release();

    bool m_Held = false;
};

/// A large touch area that brings the stick under the first finger, and ignores all others.
class JoystickArea final : public CanvasElement, public PressHandler, public DragHandler {
public:
    static void Describe(Fields<JoystickArea>& fields);

    void SetCanvas(Ref<Canvas> battleCanvas) { canvas = battleCanvas; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    Ref<Canvas> canvas;
    Ref<Joystick> joystick;
    bool autoHideJoystick = true;

private:
    void OnStart() override { ShowStick(false); }
    void OnDisable() override { ShowStick(false); }

    void ShowStick(bool show);
    void PlaceStick(const PointerEvent& event);
};

}  // namespace Orvik::Components
