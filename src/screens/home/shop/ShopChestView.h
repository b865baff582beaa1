#pragma once

#include "data/shop/ChestData.h"
#include "screens/home/shop/ShopItemView.h"

namespace BW::UI {

/// A chest of the shop: an offer that also tells how close its guaranteed row is, and shows its odds on request.
class ShopChestView final : public ShopItemView {
public:
    static void Describe(Fields<ShopChestView>& fields);

    void Init(Ref<ShopItemData> data) override;
    void Refresh() override;
    void BtnInfo_Pressed();

private:
    void OnStart() override;
    const ChestDefinition& Chest() const { return m_Data.As<ChestData>()->Definition(); }

    Ref<Label> m_TxtBonusMessage;
    Ref<JustButton> m_BtnInfo;
};

}  // namespace BW::UI
