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

void ScreenShop::InitViews() {
    m_ChestNormalView->Init(Shop().GetChest(1));
    m_ChestSpecialView->Init(Shop().GetChest(2));
    m_ChestSpecialX10View->Init(Shop().GetChest(3));
    InitPacks(m_CoinPackViews);
    InitPacks(m_GemPackViews);
}

void ScreenShop::InitPacks(const List<Ref<ShopItemView>>& views) {
    for (const Ref<ShopItemView>& view : views) {
        const Ref<ShopItemData> item = Shop().GetShopItem(view->Id());
        view->Owner().SetActive(item != nullptr);
        if (item) view->Init(item);
    }
}

}  // namespace BW::UI
