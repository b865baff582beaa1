/*
 * Writes a price in one of three forms: "Free", the bare cost, or the holding over the cost. Init
 * stores the currency and cost and redraws everything. While enabled, the view listens for
 * currency changes and runs Init again with the stored cost.
 */
#include "ui/views/items/CostView.h"

#include "data/GameData.h"
#include "data/economy/CurrenciesGroup.h"
#include "data/settings/AssetsCollection.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/core/Strings.h"
#include "framework/events/EventDispatcher.h"

namespace BW::UI {

REGISTER_COMPONENT(CostView);

namespace {

bool ShowsHolding(int currency) {
    // The range test relies on the part currencies having consecutive ids, from common to relic.
    return currency == IDs::CURRENCY_STAMINA ||
           (currency >= IDs::CURRENCY_COMMON_PART && currency <= IDs::CURRENCY_RELIC_PART);
}

}  // namespace

void CostView::Describe(Fields<CostView>& fields) {
    fields.Add("showFree", &CostView::showFree);
    fields.Add("currency", &CostView::currency);
    fields.Add("imgIcon", &CostView::imgIcon);
    fields.Add("txtValue", &CostView::txtValue);
}

void CostView::OnEnable() {
    EventDispatcher::AddListener<CurrencyChangedEvent>(this, &CostView::OnCurrencyChanged);
}

void CostView::OnDisable() {
    EventDispatcher::RemoveListener<CurrencyChangedEvent>(this, &CostView::OnCurrencyChanged);
}

void CostView::OnCurrencyChanged(CurrencyChangedEvent event) {
    if (event.id == currency) Init(currency, m_Cost);
}

void CostView::Init(int currencyId, int cost) {
    currency = static_cast<IDs::Currency>(currencyId);
    m_Cost = cost;
    // Any other currency shows its price without an icon.
    imgIcon->Owner().SetActive(ShowsHolding(currency) || currency == IDs::CURRENCY_G_COIN ||
                               currency == IDs::CURRENCY_V_COIN);
    txtValue->SetText(PriceText());
    Refresh();
}

std::string CostView::PriceText() const {
    // This comes before the holding check, so a free stamina price also reads "Free" when showFree
    // is set.
    if (m_Cost == 0 && showFree) return "Free";
    if (!ShowsHolding(currency)) return ToText(m_Cost);
    const int held = GameData::Instance()->CurrenciesGroup().Value(currency);
    // Holding exactly the cost is enough: 5 held for a cost of 5 is green, 3 held is orange and
    // reads "3/5".
    return Format(held >= m_Cost ? "<color=green>{0}</color>/{1}" : "<color=#FF6F00>{0}</color>/{1}", held, m_Cost);
}

void CostView::Refresh() {
    imgIcon->SetSprite(AssetsCollection::Instance().GetCurrencyIcon(currency));
    txtValue->SetColor(AssetsCollection::Instance().GetCurrencyTextColor(currency));
}

}  // namespace BW::UI
