/*
 * Puts the lessons' dialog on top of this layer's panels and gives it its text and spot in the
 * same call.
 */
#include "screens/tutorials/PanelTutorial.h"

namespace BW {

REGISTER_COMPONENT(PanelTutorial);

void PanelTutorial::Describe(Fields<PanelTutorial>& fields) {
    fields.Base<PanelController>();
    fields.Add("m_PanelDialog", &PanelTutorial::m_PanelDialog);
}

void PanelTutorial::ShowPanelDialog(std::string message, PanelDialog::Spot spot) {
    PushPanelToTop(m_PanelDialog)->Init(std::move(message), spot);
}

}  // namespace BW
