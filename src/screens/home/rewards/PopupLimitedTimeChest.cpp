/*
 * Offers one chest in exchange for a rewarded video. Init takes the chest and fills the title and
 * reward rows; the open button asks for the video through HomeCalls, and Open runs as its callback
 * to claim the chest and show what it held. The group's tempTimeChestData is cleared both after a
 * claim and on the back button, so the chest does not stay held aside once the player has decided.
 */
#include "screens/home/rewards/PopupLimitedTimeChest.h"

#include "data/GameData.h"
#include "data/economy/TimeGiftsGroup.h"
#include "engine/canvas/graphics/Label.h"
#include "localization/LocalizationCommon.h"
#include "screens/home/rewards/PopupTimeChest.h"
#include "screens/home/shop/ShopCalls.h"
#include "ui/popups/HomeCalls.h"
#include "ui/views/items/TimeChestRewardView.h"
#include "ui/widgets/SimpleButton.h"

namespace BW::UI {

REGISTER_COMPONENT(PopupLimitedTimeChest);

void PopupLimitedTimeChest::Describe(Fields<PopupLimitedTimeChest>& fields) {
    fields.Base<TesselonPanel>();
    fields.Add("m_TxtTitle", &PopupLimitedTimeChest::m_TxtTitle);
    fields.Add("m_TxtMessage", &PopupLimitedTimeChest::m_TxtMessage);
    fields.Add("m_ChestRewardViews", &PopupLimitedTimeChest::m_ChestRewardViews);
    fields.Add("m_BtnOpenNow", &PopupLimitedTimeChest::m_BtnOpenNow);
}

void PopupLimitedTimeChest::OnStart() {
    m_BtnOpenNow->onClick.Add(this, &PopupLimitedTimeChest::Btn_OpenNow);
}

// The chest must not be null, since it is dereferenced at once for its rows and level.
void PopupLimitedTimeChest::Init(Shared<TimeGiftData> pData) {
    m_Data = std::move(pData);
    PopupTimeChest::ShowRewards(m_ChestRewardViews, *m_Data);
    m_TxtTitle->SetText(LocalizationCommon::Get(LocalizationCommon::LUCKY_GIFT_BOX_LEVEL_X, m_Data->level));
}

void PopupLimitedTimeChest::Btn_OpenNow() {
    HomeCalls::OfferRewardedVideo("time_chest", Bind(this, &PopupLimitedTimeChest::Open));
}

void PopupLimitedTimeChest::Open() {
    TimeGiftsGroup& gifts = GameData::Instance()->TimeChestsGroup();
    const RewardList rewards = gifts.ClaimRewards(m_Data);
    Back();
    // An empty list means that the claim gave nothing, and then no rewards popup opens. Back comes
    // first, so that the rewards appear over the home screen and not over this popup.
    if (!rewards.empty()) ShopCalls::Get().showPopupRewards(rewards);
    gifts.tempTimeChestData = nullptr;
}

void PopupLimitedTimeChest::BtnBack_Pressed() {
    TesselonPanel::BtnBack_Pressed();
    GameData::Instance()->TimeChestsGroup().tempTimeChestData = nullptr;
}

}  // namespace BW::UI
