/*
 * Shows a talent's description and cost, and forwards the button to a stored callback. Init does
 * not touch the cost, which needs its own call to UpdateCost.
 */
#include "ui/views/equipment/WidgetInfoTalent.h"

#include "engine/canvas/graphics/Label.h"
#include "ui/views/items/CostView.h"
#include "ui/widgets/JustButton.h"

namespace BW::UI {

REGISTER_COMPONENT(WidgetInfoTalent);

void WidgetInfoTalent::Describe(Fields<WidgetInfoTalent>& fields) {
    fields.Add("m_TxtDescription", &WidgetInfoTalent::m_TxtDescription);
    fields.Add("m_BtnAddPoint", &WidgetInfoTalent::m_BtnAddPoint);
    fields.Add("m_CostView", &WidgetInfoTalent::m_CostView);
}

void WidgetInfoTalent::OnStart() {
    // The lambda looks the callback up at each press, so Init can replace it without adding a
    // second listener.
    m_BtnAddPoint->onClick.Add(this, [this] { m_AddPointCallback(); });
}

void WidgetInfoTalent::Init(std::string description, Action<> onAddPoint) {
    m_TxtDescription->SetText(std::move(description));
    m_AddPointCallback = std::move(onAddPoint);
}

void WidgetInfoTalent::UpdateCost(int currencyId, int cost) {
    m_CostView->Init(currencyId, cost);
}

}  // namespace BW::UI
