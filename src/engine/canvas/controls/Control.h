#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/input/PointerHandlers.h"

namespace Engine {

/// Something that a finger works. It dims its graphic while it is pressed or not interactable.
class Control : public CanvasElement, public PressHandler {
public:
    static void Describe(Fields<Control>& fields);

    /// Its own switch and those of the canvas groups round it.
    bool IsInteractable() const;
    void SetInteractable(bool interactable);

    /// The graphic on its own object, unless another was given.
    Ref<Graphic> TargetGraphic() const { return m_TargetGraphic; }
    void SetTargetGraphic(Ref<Graphic> graphic) { m_TargetGraphic = graphic; }

    bool IsPressed() const { return m_Pressed; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnAssembled() override;
    void OnEnable() override { SetPressed(false); }
    void OnDisable() override { SetPressed(false); }

private:
    void SetPressed(bool pressed);

    Ref<Graphic> m_TargetGraphic;
    float m_PressedBrightness = 0.86f;
    float m_LockedBrightness = 0.6f;
    bool m_Interactable = true;
    bool m_Pressed = false;
};

}  // namespace Engine
