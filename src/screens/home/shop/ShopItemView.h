#pragma once

#include "data/shop/ShopItemData.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Orvik::Components {
class JustButton;
}

namespace BW::UI {

class CostView;

/// One offer of the shop. It buys, opens a unit from stock, or takes a free unit of the session for a video, and
/// shows whichever of those the item allows now.
class ShopItemView : public Component {
public:
    static void Describe(Fields<ShopItemView>& fields);

    /// The shop item that this view stands for, as set in its template.
    int Id() const { return m_FixedId; }
    Ref<ShopItemData> Data() const { return m_Data; }

    virtual void Init(Ref<ShopItemData> data);
    virtual void BtnBuy_Pressed();
    virtual void BtnWatchAd_Pressed();
    virtual void BtnOpen_Pressed();
    virtual void Refresh();
    virtual void OnClaimedRewards(const RewardList& rewards);
    void OnSessionUpdated() { Refresh(); }

protected:
    /// The item's text in the player's language: the common table's under "SHOP_", the track id in capitals and the
    /// suffix, or the text of the data when the table has none.
    std::string Translated(std::string_view suffix, const std::string& text) const;

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override { Unsubscribe(); }

    /// Free units of this session that are still to take.
    int FreeUnitsLeft() const;

    int m_FixedId = 0;
    Ref<Label> m_TxtName;
    Ref<Image> m_ImgIcon;
    Ref<Label> m_TxtValue;
    Ref<JustButton> m_BtnBuy;
    Ref<CostView> m_BuyCostView;
    Ref<JustButton> m_BtnOpen;
    Ref<Label> m_TxtStock;
    Ref<JustButton> m_BtnWatchAd;
    Ref<Label> m_TxtAdLeft;
    /// How many free attempts are left, or when the next session brings more.
    Ref<Label> m_TxtFreeNotification;
    /// Marks the double first purchase.
    Ref<SceneObject> m_TopUp;
    /// Takes the price's place on the buy button once a purchase limit is reached (optional).
    Ref<SceneObject> m_SoldOut;

    Ref<ShopItemData> m_Data;

private:
    void Subscribe();
    void Unsubscribe();
    void ShowCost();
    void ShowTopUp();
    Routine IEClock();

    bool m_Registered = false;
};

}  // namespace BW::UI
