#include "screens/tutorials/PanelDialog.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Label.h"

namespace BW {

REGISTER_COMPONENT(PanelDialog);

void PanelDialog::Describe(Fields<PanelDialog>& fields) {
    fields.Base<TesselonPanel>();
    fields.Add("m_Main", &PanelDialog::m_Main);
    fields.Add("m_TxtDialog", &PanelDialog::m_TxtDialog);
    fields.Add("m_TopSpot", &PanelDialog::m_TopSpot);
    fields.Add("m_MidSpot", &PanelDialog::m_MidSpot);
    fields.Add("m_BotSpot", &PanelDialog::m_BotSpot);
    fields.Add("m_TapHint", &PanelDialog::m_TapHint);
}

void PanelDialog::Init(std::string dialog, Spot spot) {
    m_CurSpot = spot;
    ShowTapHint(false);
    m_TxtDialog->SetText(std::move(dialog));
    const Ref<RectTransform> anchor = spot == Spot::Top ? m_TopSpot : spot == Spot::Mid ? m_MidSpot : m_BotSpot;
    if (anchor) m_Main->Owner().SetPosition(anchor->Owner().Position());
}

void PanelDialog::ShowTapHint(bool shown) {
    if (m_TapHint) m_TapHint->SetActive(shown);
}

}  // namespace BW
