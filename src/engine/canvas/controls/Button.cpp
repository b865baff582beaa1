/*
 * Raises onClick when a click arrives while the control is interactable.
 */
#include "engine/canvas/controls/Button.h"

namespace Engine {

REGISTER_COMPONENT(Button);

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) onClick.Raise();
}

}  // namespace Engine
