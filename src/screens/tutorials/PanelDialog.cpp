#include "screens/tutorials/PanelDialog.h"

#include "battle/flow/BattleScreens.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Label.h"

namespace BW {

REGISTER_COMPONENT(PanelDialog);

void PanelDialog::Describe(Fields<PanelDialog>& fields) {
    fields.Base<TesselonPanel>();
    fields.Add("m_Main", &PanelDialog::m_Main);
    fields.Add("m_TxtDialog", &PanelDialog::m_TxtDialog);
    fields.Add("m_TopSpot", &PanelDialog::m_TopSpot);
    fields.Add("m_DisplayTopSpot", &PanelDialog::m_DisplayTopSpot);
    fields.Add("m_MidSpot", &PanelDialog::m_MidSpot);
    fields.Add("m_BotSpot", &PanelDialog::m_BotSpot);
    fields.Add("m_TapHint", &PanelDialog::m_TapHint);
}

void PanelDialog::Init(std::string dialog, Spot spot) {
    m_CurSpot = spot;
    ShowTapHint(false);
    m_TxtDialog->SetText(std::move(dialog));
    Place();
}

void PanelDialog::OnUpdate() {
    // A pick that opens or closes under the bubble takes the display's top row away or brings it back.
    if (m_CurSpot == Spot::Top) Place();
}

void PanelDialog::Place() {
    if (const Ref<RectTransform> anchor = Anchor(m_CurSpot)) m_Main->Owner().SetPosition(anchor->Owner().Position());
}

Ref<RectTransform> PanelDialog::Anchor(Spot spot) const {
    if (spot == Spot::Mid) return m_MidSpot;
    if (spot == Spot::Bot) return m_BotSpot;
    // A pick covers the display's top row and fills the middle, so over a pick the bubble goes to the very top.
    const bool overDisplay = m_DisplayTopSpot && !GamePlay::BattleScreens::Current().IsPowerUpPickCoveringDisplay();
    return overDisplay ? m_DisplayTopSpot : m_TopSpot;
}

void PanelDialog::ShowTapHint(bool shown) {
    if (m_TapHint) m_TapHint->SetActive(shown);
}

}  // namespace BW
