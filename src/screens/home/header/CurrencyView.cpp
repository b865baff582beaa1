/*
 * Keeps one currency's icon and amount on screen and up to date. Init picks the currency, dresses
 * the view and starts listening for CurrencyChangedEvent; from then on an event for that currency
 * redraws the amount. Disabling the view drops the listener, and enabling it again restores it and
 * redraws, which catches changes made in between. The shortcut leads through PanelHome to the shop
 * or the energy exchange.
 */
#include "screens/home/header/CurrencyView.h"

#include "data/GameData.h"
#include "data/economy/CurrenciesGroup.h"
#include "data/ids/Constants.h"
#include "data/progress/ProgressGroup.h"
#include "data/settings/AssetsCollection.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/core/Strings.h"
#include "framework/events/EventDispatcher.h"
#include "framework/scene/ImageExtension.h"
#include "screens/home/root/PanelHome.h"
#include "ui/widgets/JustButton.h"

namespace BW::UI {

REGISTER_COMPONENT(CurrencyView);

void CurrencyView::Describe(Fields<CurrencyView>& fields) {
    fields.Add("m_Currency", &CurrencyView::m_Currency);
    fields.Add("mImgIcon", &CurrencyView::mImgIcon);
    fields.Add("mTxtValue", &CurrencyView::mTxtValue);
    fields.Add("mBtnShortcut", &CurrencyView::mBtnShortcut);
    fields.Add("m_IconMaxWidth", &CurrencyView::m_IconMaxWidth);
}

void CurrencyView::OnValidate() {
    // Only empty references are looked up, so those already set are kept.
    if (!mImgIcon) mImgIcon = Owner().GetComponentInChildren<Image>();
    if (!mTxtValue) mTxtValue = Owner().GetComponentInChildren<Label>();
    if (!mBtnShortcut) mBtnShortcut = Owner().GetComponentInChildren<JustButton>();
}

void CurrencyView::OnStart() {
    if (mBtnShortcut) mBtnShortcut->onClick.Add(this, &CurrencyView::BtnShortCut_Pressed);
}

void CurrencyView::OnEnable() {
    // Until Init has run, no currency has been chosen; Init registers and refreshes by itself.
    if (!m_Initialized) return;
    RegisterEvents();
    Refresh();
}

void CurrencyView::Init(int currency) {
    m_Currency = static_cast<IDs::Currency>(currency);
    const AssetsCollection& assets = AssetsCollection::Instance();
    mImgIcon->SetSprite(assets.GetCurrencyIcon(currency));
    mTxtValue->SetColor(assets.GetCurrencyTextColor(currency));
    if (mBtnShortcut) {
        const bool staminaIsFree = GameData::Instance()->ProgressGroup().Vip2();
        // Only the stamina counter can lose its shortcut, and only while Vip2() holds.
        mBtnShortcut->Owner().SetActive(!(currency == IDs::CURRENCY_STAMINA && staminaIsFree));
    }
    ComponentExtension::SketchByWidth(mImgIcon, m_IconMaxWidth, false);
    m_Initialized = true;
    Refresh();
    RegisterEvents();
}

void CurrencyView::Refresh() {
    const int amount = GameData::Instance()->CurrenciesGroup().Value(m_Currency);
    // With 12 stamina held the text is "12/" followed by MAX_STAMINA; the other currencies show
    // the bare amount.
    mTxtValue->SetText(m_Currency == IDs::CURRENCY_STAMINA ? Format("{0}/{1}", amount, Constants::MAX_STAMINA)
                                                           : ToText(amount));
}

void CurrencyView::RegisterEvents() {
    // The exchange sets the flag and returns its old value, so Init and OnEnable may both call
    // this and still add a single listener.
    if (std::exchange(m_RegisteredEvents, true)) return;
    EventDispatcher::AddListener<CurrencyChangedEvent>(this, &CurrencyView::OnCurrencyChanged);
}

void CurrencyView::UnregisterEvents() {
    if (!std::exchange(m_RegisteredEvents, false)) return;
    EventDispatcher::RemoveListener<CurrencyChangedEvent>(this, &CurrencyView::OnCurrencyChanged);
}

void CurrencyView::OnCurrencyChanged(CurrencyChangedEvent event) {
    if (event.id == m_Currency) Refresh();
}

void CurrencyView::BtnShortCut_Pressed() {
    const Ref<PanelHome> home = PanelHome::Instance();
    if (!home) return;
    switch (m_Currency) {
        case IDs::CURRENCY_G_COIN:
        case IDs::CURRENCY_V_COIN: home->SwitchTab(PanelHome::Tab::Shop, false); break;
        case IDs::CURRENCY_STAMINA: home->ShowPopupExchangeEnergy(); break;
        default: break;
    }
}

}  // namespace BW::UI
