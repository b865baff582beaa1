#pragma once

#include "data/shop/ShopItemData.h"
#include "ui/scroll/MainMenuScrollItem.h"

namespace Engine {
class ScrollView;
}

namespace BW::UI {

class ShopChestView;
class ShopItemView;

/// The Shop page: three chests, then a row of gold packs and a row of gem packs. Below player level 2 it shows a lock
/// message instead.
class ScreenShop final : public MainMenuScrollItem {
public:
    static void Describe(Fields<ScreenShop>& fields);

    void Init() override { ApplyLock(); }
    /// The views are filled on the first one only; each one after that scrolls back to the top and redraws them.
    void Commit() override;

private:
    void ApplyLock();
    void InitViews();
    /// Shows the view with its item, or hides it when there is none.
    static void InitView(ShopItemView& view, Ref<ShopItemData> item);
    List<Ref<ShopItemView>> AllViews() const;

    Ref<SceneObject> m_LockMessage;
    Ref<ScrollView> m_ScrollRect;
    Ref<ShopChestView> m_ChestNormalView;
    Ref<ShopChestView> m_ChestSpecialView;
    Ref<ShopChestView> m_ChestSpecialX10View;
    List<Ref<ShopItemView>> m_CoinPackViews;
    List<Ref<ShopItemView>> m_GemPackViews;
    bool m_Initialized = false;
};

}  // namespace BW::UI
