/*
 * Exposes one text field to the component system and runs no logic.
 */
#include "ui/views/equipment/Weapon3DView.h"

namespace BW::UI {

REGISTER_COMPONENT(Weapon3DView);

void Weapon3DView::Describe(Fields<Weapon3DView>& fields) {
    fields.Add("clipsPack", &Weapon3DView::clipsPack);
}

}  // namespace BW::UI
