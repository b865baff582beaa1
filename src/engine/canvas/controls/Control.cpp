/*
 * Tracks whether a control is pressed or locked and shows it through the brightness of its target
 * graphic. Pointer events, enabling, disabling and SetInteractable all lead to SetPressed, which
 * sets both flag and brightness.
 */
#include "engine/canvas/controls/Control.h"

#include "engine/canvas/CanvasGroup.h"

namespace Engine {

void Control::Describe(Fields<Control>& fields) {
    fields.Add("interactable", &Control::m_Interactable);
    fields.Add("targetGraphic", &Control::m_TargetGraphic);
    fields.Add("pressedBrightness", &Control::m_PressedBrightness);
    fields.Add("lockedBrightness", &Control::m_LockedBrightness);
}

bool Control::IsInteractable() const {
    return m_Interactable && CanvasGroup::AllowsInteraction(Owner());
}

void Control::SetInteractable(bool interactable) {
    m_Interactable = interactable;
    // Called even if nothing was pressed, because this applies the new brightness; locking also
    // ends a press.
    SetPressed(m_Pressed && interactable);
}

void Control::OnPointerDown(const PointerEvent&) {
    SetPressed(IsInteractable());
}

void Control::OnPointerUp(const PointerEvent&) {
    SetPressed(false);
}

void Control::OnAssembled() {
    CanvasElement::OnAssembled();
    if (!m_TargetGraphic) m_TargetGraphic = GetComponent<Graphic>();
    if (m_TargetGraphic) m_TargetGraphic->SetTouchable(true);
}

void Control::SetPressed(bool pressed) {
    m_Pressed = pressed;
    if (!m_TargetGraphic) return;
    // Locked wins over pressed. The control's own switch counts here, not the canvas groups.
    m_TargetGraphic->SetBrightness(!m_Interactable ? m_LockedBrightness : pressed ? m_PressedBrightness : 1);
}

}  // namespace Engine
