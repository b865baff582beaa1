/*
 * Shows one shop offer and carries out buying, opening and the free unit earned by a video. Init
 * ties the view to its item, and Refresh derives the visible button from stock, free units and
 * price; the button handlers change the item and then call Refresh again. A routine started in
 * OnEnable keeps the countdown to the next session running. Rewards do not return through the
 * handlers: the item raises onClaimed, and the view passes them on to ShopCalls.
 */
#include "screens/home/shop/ShopItemView.h"

#include "data/shop/ShopItemsGroup.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/core/Strings.h"
#include "framework/time/TimeHelper.h"
#include "localization/LocalizationCommon.h"
#include "screens/home/shop/ShopCalls.h"
#include "services/analytics/QBackendAnalytics.h"
#include "ui/popups/HomeCalls.h"
#include "ui/views/items/CostView.h"
#include "ui/widgets/JustButton.h"

namespace BW::UI {

REGISTER_COMPONENT(ShopItemView);

namespace {

void SetShown(const Ref<JustButton>& button, bool shown) {
    if (button) button->Owner().SetActive(shown);
}

/// The analytics event of a pack, told by its track id; empty for other items.
std::string_view PackEvent(std::string_view trackId) {
    // The match is case-sensitive, and "coin" is tested first, so an id with both words counts as
    // a coin pack.
    if (trackId.find("coin") != std::string_view::npos) return "buy_coin_pack";
    if (trackId.find("gem") != std::string_view::npos) return "buy_gem_pack";
    return {};
}

}  // namespace

void ShopItemView::Describe(Fields<ShopItemView>& fields) {
    fields.Add("m_FixedId", &ShopItemView::m_FixedId);
    fields.Add("m_TxtName", &ShopItemView::m_TxtName);
    fields.Add("m_ImgIcon", &ShopItemView::m_ImgIcon);
    fields.Add("m_TxtValue", &ShopItemView::m_TxtValue);
    fields.Add("m_BtnBuy", &ShopItemView::m_BtnBuy);
    fields.Add("m_BuyCostView", &ShopItemView::m_BuyCostView);
    fields.Add("m_BtnOpen", &ShopItemView::m_BtnOpen);
    fields.Add("m_TxtStock", &ShopItemView::m_TxtStock);
    fields.Add("m_BtnWatchAd", &ShopItemView::m_BtnWatchAd);
    fields.Add("m_TxtAdLeft", &ShopItemView::m_TxtAdLeft);
    fields.Add("m_TxtFreeNotification", &ShopItemView::m_TxtFreeNotification);
    fields.Add("m_TopUp", &ShopItemView::m_TopUp);
    fields.Add("m_SoldOut", &ShopItemView::m_SoldOut);
}

void ShopItemView::OnStart() {
    // The buy button is required, while the other two may be missing from a template.
    m_BtnBuy->onClick.Add(this, &ShopItemView::BtnBuy_Pressed);
    if (m_BtnOpen) m_BtnOpen->onClick.Add(this, &ShopItemView::BtnOpen_Pressed);
    if (m_BtnWatchAd) m_BtnWatchAd->onClick.Add(this, &ShopItemView::BtnWatchAd_Pressed);
}

void ShopItemView::OnEnable() {
    Subscribe();
    StartRoutine(IEClock());
}

// Called from OnEnable, which may come before there is any data, and from Init on an active view.
// Whichever finds both conditions met subscribes, and m_Registered prevents a second subscription.
void ShopItemView::Subscribe() {
    if (m_Registered || !m_Data) return;
    m_Data->onClaimed.Add(this, &ShopItemView::OnClaimedRewards);
    m_Data->onSessionUpdated.Add(this, &ShopItemView::OnSessionUpdated);
    m_Registered = true;
}

void ShopItemView::Unsubscribe() {
    if (!m_Registered) return;
    m_Registered = false;
    if (!m_Data) return;
    m_Data->onClaimed.Remove(this, &ShopItemView::OnClaimedRewards);
    m_Data->onSessionUpdated.Remove(this, &ShopItemView::OnSessionUpdated);
}

void ShopItemView::Init(Ref<ShopItemData> data) {
    // The same item again only refreshes. A different one must not be null, since its definition
    // is read at once; ScreenShop::InitView hides the view of a missing item instead of calling
    // this.
    if (data != m_Data) {
        // Has to come before the assignment, because the handlers are removed from whatever m_Data
        // points to.
        Unsubscribe();
        m_Data = std::move(data);
        const ShopItemDefinition& item = m_Data->Definition();
        // Packs keep the icon of their template.
        if (const Asset<Sprite> icon = item.Icon(); m_ImgIcon && icon) m_ImgIcon->SetSprite(icon);
        if (m_TxtValue) {
            const List<std::string> amounts = item.GetRewardsStr();
            // A description serves as a format filled with the reward amounts: "{0} gold" with
            // "500" reads "500 gold". The arguments only view the strings in amounts, so that list
            // must live until the text is formatted. Without a description the first amount stands
            // alone.
            if (!item.description.empty()) {
                std::vector<FormatArgument> arguments;
                for (const std::string& amount : amounts) arguments.emplace_back(std::string_view(amount));
                m_TxtValue->SetText(FormatList(item.description, arguments));
            } else if (!amounts.empty()) {
                m_TxtValue->SetText(amounts[0]);
            }
        }
        if (m_TxtName) m_TxtName->SetText(Translated("", item.name));
        if (IsActiveAndEnabled()) Subscribe();
    }
    Refresh();
}

std::string ShopItemView::Translated(std::string_view suffix, const std::string& text) const {
    // A track id "gem_1" with the suffix "_DES" looks up "SHOP_GEM_1_DES". An empty translation
    // falls back to the text from the definition.
    const std::string key = "SHOP_" + ToUpperAscii(m_Data->Definition().trackId) + std::string(suffix);
    std::string translated = LocalizationCommon::Get(key);
    return translated.empty() ? text : translated;
}

int ShopItemView::FreeUnitsLeft() const {
    // With 2 free units per session and 1 sold in this one, 1 is left. The result falls below zero
    // once more are sold than were free, so callers compare with zero and do not test for
    // equality.
    return m_Data->Definition().freeAtStartSession - m_Data->SoldCountOfSession();
}

void ShopItemView::Refresh() {
    if (!m_Data) return;
    const int stock = m_Data->StockNumber();
    const int freeLeft = FreeUnitsLeft();
    // Stock comes before free units, and free units before buying, so one of the three cases
    // applies at a time. With 2 in stock and 1 free unit left only Open shows; once the stock is
    // used up, the video button takes its place.
    const bool inStock = stock > 0;
    const bool free = !inStock && freeLeft > 0;

    SetShown(m_BtnOpen, inStock);
    SetShown(m_BtnWatchAd, free);
    SetShown(m_BtnBuy, !inStock && !free);
    if (m_TxtStock) m_TxtStock->SetText("x" + ToText(stock));
    if (m_TxtAdLeft) m_TxtAdLeft->SetText(freeLeft > 0 ? "x" + ToText(freeLeft) : "--");
    ShowTopUp();

    if (inStock) {
        if (m_TxtFreeNotification) m_TxtFreeNotification->Owner().SetActive(false);
    } else if (free) {
        if (m_TxtFreeNotification) {
            m_TxtFreeNotification->SetText(
                freeLeft == 1 ? LocalizationCommon::Get(LocalizationCommon::ONE_ATTEMPT_LEFT)
                              : LocalizationCommon::Get(LocalizationCommon::ATTEMPTS_LEFT_X, freeLeft));
            m_TxtFreeNotification->Owner().SetActive(true);
        }
    } else {
        ShowCost();
    }
}

void ShopItemView::ShowCost() {
    const ShopItemDefinition& item = m_Data->Definition();
    m_BuyCostView->Init(item.currency, Math::RoundToInt(item.price));
    // A sold-out item loses its price but keeps the buy button, and pressing that brings the
    // out-of-stock toast.
    const bool soldOut = m_Data->ReachedMaxBuy();
    m_BuyCostView->Owner().SetActive(!soldOut);
    if (m_SoldOut) m_SoldOut->SetActive(soldOut);
    if (!m_TxtFreeNotification) return;
    // This point is reached with no free unit left, so an item that has them per session shows
    // when the next ones come. An item that never has any hides the label.
    const bool hasFreeUnits = item.freeAtStartSession > 0;
    m_TxtFreeNotification->Owner().SetActive(hasFreeUnits);
    if (hasFreeUnits) {
        m_TxtFreeNotification->SetText(LocalizationCommon::Get(
            LocalizationCommon::FREE_IN_X, TimeHelper::FormatHHMMss(m_Data->GetSecondsTillNextSession(), true)));
    }
}

void ShopItemView::ShowTopUp() {
    // Uses the total sold and not the session's count, so the mark disappears for good with the
    // first sale.
    if (m_TopUp) m_TopUp->SetActive(m_Data->Definition().topUp && m_Data->SoldCount() == 0);
}

Routine ShopItemView::IEClock() {
    co_await NextFrame();
    // The wait sits in the loop's step, so each continue below still passes through it; skipped
    // rounds wait a second as well and do not spin.
    for (;; co_await Seconds(1)) {
        if (!m_TxtFreeNotification || !m_Data) continue;
        // The same case in which Refresh shows the countdown. Without this test the clock would
        // overwrite the text that tells how many attempts are left.
        const bool waitsForSession =
            m_Data->Definition().freeAtStartSession > 0 && FreeUnitsLeft() <= 0 && m_Data->StockNumber() <= 0;
        if (!waitsForSession) continue;
        std::string text = LocalizationCommon::Get(
            LocalizationCommon::FREE_IN_X, TimeHelper::FormatDayHHMMss(m_Data->GetSecondsTillNextSession(), true));
        if (ShopItemsGroup::ShowFullTime()) {
            text += "\n" + TimeHelper::FormatHHMMss(static_cast<double>(m_Data->SessionDuration()), true);
        }
        m_TxtFreeNotification->SetText(std::move(text));
    }
}

void ShopItemView::BtnBuy_Pressed() {
    if (!m_Data->CanBuy()) {
        // The reasons are tried in order, with sold out ahead of a lack of money. A currency other
        // than the two named keeps the general message.
        int key = LocalizationCommon::NOT_ENOUGH_RES;
        if (m_Data->ReachedMaxBuy()) {
            key = LocalizationCommon::OUT_OF_STOCK;
        } else if (m_Data->Definition().currency == IDs::CURRENCY_G_COIN) {
            key = LocalizationCommon::NOT_ENOUGH_GOLD;
        } else if (m_Data->Definition().currency == IDs::CURRENCY_V_COIN) {
            key = LocalizationCommon::NOT_ENOUGH_GEM;
        }
        HomeCalls::Get().showWarningToast(LocalizationCommon::Get(key));
        return;
    }
    // The purchase can still fail here. The event below is therefore logged only for units really
    // bought, and only for packs.
    if (!m_Data->BuyIn(true)) return;
    Refresh();
    const std::string& trackId = m_Data->Definition().trackId;
    if (const std::string_view event = PackEvent(trackId); !event.empty()) {
        QBackendAnalytics::LogEvent(std::string(event), "pack_id", trackId);
    }
}

void ShopItemView::BtnWatchAd_Pressed() {
    HomeCalls::OfferRewardedVideo(m_Data->Definition().trackId, Bind(this, [this] {
                                      // Only the free unit is the video's; should the session have run out meanwhile,
                                      // nothing is charged.
                                      if (m_Data->IsFree() && m_Data->BuyIn(true)) Refresh();
                                  }));
}

void ShopItemView::BtnOpen_Pressed() {
    // The stock has changed only if Use succeeds, so only then are the buttons worked out again.
    if (m_Data->Use()) Refresh();
}

void ShopItemView::OnClaimedRewards(const RewardList& rewards) {
    ShopCalls::Get().showPopupRewards(rewards);
}

}  // namespace BW::UI
