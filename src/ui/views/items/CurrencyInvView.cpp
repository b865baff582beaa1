/*
 * Adds the held amount to the currency icon of the base class. The amount is read afresh from the
 * game data at each Refresh, so nothing here has to be kept in step with it. Refreshes come from
 * Init, from enabling, and from change events for this currency.
 */
#include "ui/views/items/CurrencyInvView.h"

#include "data/GameData.h"
#include "data/economy/CurrenciesGroup.h"
#include "data/ids/Constants.h"
#include "data/settings/AssetsCollection.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/core/Strings.h"
#include "framework/events/EventDispatcher.h"

namespace BW::UI {

REGISTER_COMPONENT(CurrencyInvView);

void CurrencyInvView::Describe(Fields<CurrencyInvView>& fields) {
    fields.Base<CurrencyInvSelect>();
    fields.Add("m_TxtValue", &CurrencyInvView::m_TxtValue);
}

void CurrencyInvView::OnValidate() {
    CurrencyInvSelect::OnValidate();
    if (!m_TxtValue) m_TxtValue = Owner().GetComponentInChildren<Label>();
}

void CurrencyInvView::OnEnable() {
    EventDispatcher::AddListener<CurrencyChangedEvent>(this, &CurrencyInvView::OnCurrencyChanged);
    // Changes made while the view was disabled sent it no event, so the amount is read again.
    // Before Init there is no chosen currency to read.
    if (m_Initialized) Refresh();
}

void CurrencyInvView::OnDisable() {
    EventDispatcher::RemoveListener<CurrencyChangedEvent>(this, &CurrencyInvView::OnCurrencyChanged);
}

void CurrencyInvView::OnCurrencyChanged(CurrencyChangedEvent event) {
    if (m_Initialized && event.id == Currency()) Refresh();
}

void CurrencyInvView::Init(int currencyId, Action<> callback) {
    // The base call sets the currency that Refresh reads through Currency(), so it has to come
    // first.
    CurrencyInvSelect::Init(currencyId, std::move(callback));
    m_TxtValue->Owner().SetActive(true);
    m_TxtValue->SetColor(AssetsCollection::Instance().GetCurrencyTextColor(currencyId));
    Refresh();
}

void CurrencyInvView::Hide() {
    CurrencyInvSelect::Hide();
    m_TxtValue->Owner().SetActive(false);
}

void CurrencyInvView::Refresh() {
    const int amount = GameData::Instance()->CurrenciesGroup().Value(Currency());
    // Stamina is shown against its maximum; for other currencies the second argument goes
    // unprinted, so 7 reads "7".
    m_TxtValue->SetText(
        Format(Currency() == IDs::CURRENCY_STAMINA ? "{0}/{1}" : "{0}", amount, Constants::MAX_STAMINA));
}

}  // namespace BW::UI
