/*
 * Sells a fixed amount of stamina in two ways that meet in GiveStamina: a gem payment, or a
 * rewarded video that calls it back. OnStart writes the labels from the same constants that are
 * charged and granted, so the offer shown and the deal made stay in step.
 */
#include "screens/home/shop/PopupExchangeEnergy.h"

#include "data/GameData.h"
#include "data/economy/CurrenciesGroup.h"
#include "data/settings/AssetsCollection.h"
#include "localization/LocalizationCommon.h"
#include "ui/popups/HomeCalls.h"
#include "ui/widgets/ImageWithText.h"
#include "ui/widgets/JustButton.h"

namespace BW::UI {

REGISTER_COMPONENT(PopupExchangeEnergy);

void PopupExchangeEnergy::Describe(Fields<PopupExchangeEnergy>& fields) {
    fields.Base<TesselonPanel>();
    fields.Add("m_TwtVCoin", &PopupExchangeEnergy::m_TwtVCoin);
    fields.Add("m_IwtEnergy", &PopupExchangeEnergy::m_IwtEnergy);
    fields.Add("m_BtnExchange", &PopupExchangeEnergy::m_BtnExchange);
    fields.Add("m_BtnWatchAds", &PopupExchangeEnergy::m_BtnWatchAds);
}

void PopupExchangeEnergy::OnStart() {
    const Asset<Sprite> stamina = AssetsCollection::Instance().GetCurrencyIcon(IDs::CURRENCY_STAMINA);
    for (const Ref<ImageWithTextTMP>& energy : m_IwtEnergy) {
        energy->SetSprite(stamina);
        energy->SetText("x" + ToText(kStamina));
    }
    m_TwtVCoin->SetText("x" + ToText(kGemPrice));
    m_BtnExchange->onClick.Add(this, &PopupExchangeEnergy::BtnExchange_Pressed);
    m_BtnWatchAds->onClick.Add(this, &PopupExchangeEnergy::BtnWatchAds_Pressed);
}

void PopupExchangeEnergy::BtnExchange_Pressed() {
    // PayGem tests and charges in one call. If it refuses, a toast tells the player, no stamina is
    // given and the popup stays open.
    if (!GameData::Instance()->CurrenciesGroup().PayGem(kGemPrice, true)) {
        HomeCalls::Get().showWarningToast(LocalizationCommon::Get(LocalizationCommon::NOT_ENOUGH_GEM));
        return;
    }
    GiveStamina();
}

void PopupExchangeEnergy::BtnWatchAds_Pressed() {
    // Nothing is granted here; the stamina comes only when the bound callback runs.
    HomeCalls::OfferRewardedVideo("exchange_energy", Bind(this, &PopupExchangeEnergy::GiveStamina));
}

void PopupExchangeEnergy::GiveStamina() {
    GameData& game = *GameData::Instance();
    game.CurrenciesGroup().AddStamina(kStamina, false, true);
    // Saved after the stamina is added, so the save includes it, and before the popup closes.
    game.Save();
    Back();
}

}  // namespace BW::UI
