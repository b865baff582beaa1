/*
 * Registers the component and exposes its one field by name, so that data can fill it in.
 */
#include "ui/widgets/UIDragController.h"

#include "engine/canvas/RectTransform.h"

namespace Orvik::Components {

REGISTER_COMPONENT(UIDragController);

void UIDragController::Describe(Fields<UIDragController>& fields) {
    fields.Add("dragContainer", &UIDragController::dragContainer);
}

}  // namespace Orvik::Components
