/*
 * Lets the player pick a part to make and fuses the part one rarity below into it. Each time the
 * panel is enabled it rebuilds its two lists and clears the choice. A tap on a target goes through
 * SelectCurrencyPart, which stores it in m_Currency, and DrawSelection then shows input, output
 * and whether the holding is enough. The fuse button works on that stored choice and redraws
 * afterwards, so a target must be chosen before a press means anything.
 */
#include "screens/home/equipment/PopupRefineCurrencies.h"

#include "data/GameData.h"
#include "data/economy/CurrenciesGroup.h"
#include "engine/canvas/graphics/Label.h"
#include "framework/scene/ItemLists.h"
#include "ui/popups/HomeCalls.h"
#include "ui/views/items/CurrencyInvView.h"
#include "ui/widgets/JustButton.h"

namespace BW::UI {

REGISTER_COMPONENT(PopupRefineCurrencies);

namespace {

constexpr int kFirstTarget = IDs::CURRENCY_RARE_PART;
constexpr int kLastTarget = IDs::CURRENCY_LEGENDARY_PART;

}  // namespace

void PopupRefineCurrencies::Describe(Fields<PopupRefineCurrencies>& fields) {
    fields.Base<TesselonPanel>();
    fields.Add("m_CurrenciesView", &PopupRefineCurrencies::m_CurrenciesView);
    fields.Add("m_CurrencyInput", &PopupRefineCurrencies::m_CurrencyInput);
    fields.Add("m_CurrenciesSelect", &PopupRefineCurrencies::m_CurrenciesSelect);
    fields.Add("m_CurrencyOutput", &PopupRefineCurrencies::m_CurrencyOutput);
    fields.Add("m_BtnFuse", &PopupRefineCurrencies::m_BtnFuse);
}

void PopupRefineCurrencies::OnStart() {
    m_BtnFuse->onClick.Add(this, &PopupRefineCurrencies::BtnFuse_Pressed);
}

void PopupRefineCurrencies::OnEnable() {
    TesselonPanel::OnEnable();
    // Entries from the last opening are released before the loop obtains new ones, so reopening
    // does not lengthen the lists.
    ComponentExtension::Free(m_CurrenciesView);
    ComponentExtension::Free(m_CurrenciesSelect);
    // Relic parts are made by nothing here, and use nothing up.
    for (int currency = IDs::CURRENCY_COMMON_PART; currency <= kLastTarget; ++currency) {
        const Ref<CurrencyInvView> holding =
            ComponentExtension::Obtain(m_CurrenciesView, m_CurrenciesView[0]->Owner().Parent());
        holding->Init(currency);
        holding->Owner().SetActive(true);
        // Common parts are listed as a holding but not as a target, since no lower part exists to
        // make them from.
        if (currency < kFirstTarget) continue;
        const Ref<CurrencyInvSelect> target =
            ComponentExtension::Obtain(m_CurrenciesSelect, m_CurrenciesSelect[0]->Owner().Parent());
        // The id is captured by value, so each entry goes on selecting its own part after the loop
        // has moved on.
        target->Init(currency, Bind(this, [this, currency] { SelectCurrencyPart(currency); }));
        target->Owner().SetActive(true);
    }
    // A choice from the last opening is dropped. The button stays disabled until DrawSelection
    // finds enough parts for a new one.
    m_Currency = {};
    m_BtnFuse->SetEnable(false);
    m_CurrencyInput->Owner().SetActive(false);
    m_CurrencyOutput->Owner().SetActive(false);
}

void PopupRefineCurrencies::SelectCurrencyPart(int currency) {
    // A refused id leaves m_Currency and the drawn pair as they were; disabling the button keeps
    // the earlier choice from being fused.
    if (currency < kFirstTarget || currency > kLastTarget) {
        m_BtnFuse->SetEnable(false);
        return;
    }
    m_Currency = static_cast<IDs::Currency>(currency);
    DrawSelection();
}

void PopupRefineCurrencies::DrawSelection() {
    // The input is found by subtracting one, which relies on the part ids following each other in
    // order of rarity. SelectCurrencyPart keeps the target at rare or above, so the lowest input
    // is the common part.
    m_CurrencyInput->Init(m_Currency - 1);
    m_CurrencyOutput->Init(m_Currency);
    m_CurrencyInput->Owner().SetActive(true);
    m_CurrencyOutput->Owner().SetActive(true);

    const int held = GameData::Instance()->CurrenciesGroup().Value(m_Currency - 1);
    // Button and colour use the same limit: 4 held gives orange and a disabled button, 5 held
    // gives green and an enabled one.
    m_BtnFuse->SetEnable(held >= kPartsPerFusion);
    const char* pattern = held < kPartsPerFusion ? "{0}/<color=#FF6F00>{1}</color>" : "{0}/<color=green>{1}</color>";
    // Written after Init, so that it replaces whatever value text Init may have put there.
    m_CurrencyInput->TxtValue()->SetText(Format(pattern, kPartsPerFusion, held));
}

void PopupRefineCurrencies::BtnFuse_Pressed() {
    CurrenciesGroup& currencies = GameData::Instance()->CurrenciesGroup();
    // The holdings are asked again at the press, whatever the button showed, and a refusal brings
    // its own message for the toast.
    if (std::string message; !currencies.CanFuse(m_Currency, 1, message)) {
        HomeCalls::Get().showWarningToast(message);
        return;
    }
    currencies.FuseRarityParts(m_Currency, 1, true);
    // The holding has changed, so the count and the button state are worked out again; the target
    // stays selected for another press.
    DrawSelection();
}

}  // namespace BW::UI
