#include "screens/home/shop/ScreenShop.h"

#include "data/GameData.h"
#include "data/shop/ShopItemsGroup.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/ScrollView.h"
#include "screens/home/shop/ShopChestView.h"

namespace BW::UI {

REGISTER_COMPONENT(ScreenShop);

namespace {

ShopItemsGroup& Shop() {
    return GameData::Instance()->ShopItemsGroup();
}

}  // namespace

void ScreenShop::Describe(Fields<ScreenShop>& fields) {
    fields.Base<MainMenuScrollItem>();
    fields.Add("m_LockMessage", &ScreenShop::m_LockMessage);
    fields.Add("m_ScrollRect", &ScreenShop::m_ScrollRect);
    fields.Add("m_ChestNormalView", &ScreenShop::m_ChestNormalView);
    fields.Add("m_ChestSpecialView", &ScreenShop::m_ChestSpecialView);
    fields.Add("m_ChestSpecialX10View", &ScreenShop::m_ChestSpecialX10View);
    fields.Add("m_CoinPackViews", &ScreenShop::m_CoinPackViews);
    fields.Add("m_GemPackViews", &ScreenShop::m_GemPackViews);
}

void ScreenShop::Commit() {
    m_ScrollRect->StopMovement();
    m_ScrollRect->SetNormalizedPosition(kAxisY, 1);
    ApplyLock();
    if (!m_Initialized) {
        m_Initialized = true;
        return InitViews();
    }
    // Chests won elsewhere since the last visit wait in stock, and must offer Open.
    for (const Ref<ShopItemView>& view : AllViews()) view->Refresh();
}

List<Ref<ShopItemView>> ScreenShop::AllViews() const {
    List<Ref<ShopItemView>> views{m_ChestNormalView, m_ChestSpecialView, m_ChestSpecialX10View};
    views.Append(m_CoinPackViews);
    views.Append(m_GemPackViews);
    return views;
}

void ScreenShop::ApplyLock() {
    const bool unlocked = Shop().IsUnlocked();
    m_MainCanvas->SetEnabled(unlocked);
    m_LockMessage->SetActive(!unlocked);
}

// The views come hidden from their templates, and a pager that shows this page before its first Commit, as a drag
// does, shows no button without an item behind it.
void ScreenShop::InitViews() {
    InitView(*m_ChestNormalView, Shop().GetChest(1));
    InitView(*m_ChestSpecialView, Shop().GetChest(2));
    InitView(*m_ChestSpecialX10View, Shop().GetChest(3));
    for (const Ref<ShopItemView>& view : m_CoinPackViews) InitView(*view, Shop().GetShopItem(view->Id()));
    for (const Ref<ShopItemView>& view : m_GemPackViews) InitView(*view, Shop().GetShopItem(view->Id()));
}

void ScreenShop::InitView(ShopItemView& view, Ref<ShopItemData> item) {
    view.Owner().SetActive(item != nullptr);
    if (item) view.Init(std::move(item));
}

}  // namespace BW::UI
