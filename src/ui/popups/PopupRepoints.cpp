/*
 * Adds a price to the message dialog and swaps the yes button for a video button when there is
 * nothing to pay. Both ways end in OnBtnYes_Pressed, so the message's yes action serves for
 * either.
 */
#include "ui/popups/PopupRepoints.h"

#include "engine/canvas/RectTransform.h"
#include "framework/scene/ItemLists.h"
#include "ui/popups/HomeCalls.h"
#include "ui/views/items/CostView.h"
#include "ui/widgets/SimpleButton.h"

namespace BW::UI {

REGISTER_COMPONENT(PopupRepoints);

void PopupRepoints::Describe(Fields<PopupRepoints>& fields) {
    fields.Base<MessagePopup>();
    fields.Add("m_BtnYesAds", &PopupRepoints::m_BtnYesAds);
    fields.Add("m_CostViews", &PopupRepoints::m_CostViews);
    fields.Add("m_CostViewsContainer", &PopupRepoints::m_CostViewsContainer);
}

void PopupRepoints::OnStart() {
    m_BtnYesAds->onClick.Add(this, &PopupRepoints::BtnYesAds_Pressed);
}

void PopupRepoints::Ini(int currencyId, int cost, Shared<Message> message) {
    ComponentExtension::Free(m_CostViews);
    const Ref<CostView> view = ComponentExtension::Obtain(m_CostViews, m_CostViewsContainer->Owner());
    view->Init(currencyId, cost);
    view->Owner().SetActive(true);

    InitMessage(std::move(message));
    // Must follow InitMessage, which sets up the yes button by its own rule. A cost of 50 shows
    // yes, a cost of 0 or less shows the video button.
    mBtnYes->Owner().SetActive(cost > 0);
    m_BtnYesAds->Owner().SetActive(cost <= 0);
}

void PopupRepoints::BtnYesAds_Pressed() {
    HomeCalls::OfferRewardedVideo("repoints", Bind(this, &PopupRepoints::OnBtnYes_Pressed));
}

}  // namespace BW::UI
