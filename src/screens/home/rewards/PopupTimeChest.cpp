/*
 * Shows what a queued chest may hold and whether it can be opened yet. Init takes the chest and
 * draws it, and a routine started on each enable calls ShowState once a second to choose between
 * the queue text, the countdown and the claim button. The claim button and the finished video both
 * end in BtnClaim_Pressed, which takes the rewards from the time gifts group, closes the popup and
 * passes them to ShopCalls.
 */
#include "screens/home/rewards/PopupTimeChest.h"

#include "data/GameData.h"
#include "data/economy/LogicAPI.h"
#include "data/economy/TimeGiftsGroup.h"
#include "data/ids/IDs.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "framework/scene/ItemLists.h"
#include "framework/time/TimeHelper.h"
#include "localization/LocalizationCommon.h"
#include "screens/home/shop/ShopCalls.h"
#include "ui/popups/HomeCalls.h"
#include "ui/views/items/TimeChestRewardView.h"
#include "ui/widgets/SimpleButton.h"

namespace BW::UI {

REGISTER_COMPONENT(PopupTimeChest);

namespace {

TimeGiftsGroup& Gifts() {
    return GameData::Instance()->TimeChestsGroup();
}

}  // namespace

void PopupTimeChest::Describe(Fields<PopupTimeChest>& fields) {
    fields.Base<TesselonPanel>();
    fields.Add("m_ImgBg", &PopupTimeChest::m_ImgBg);
    fields.Add("m_TxtTitle", &PopupTimeChest::m_TxtTitle);
    fields.Add("m_ChestRewardViews", &PopupTimeChest::m_ChestRewardViews);
    fields.Add("m_TxtCountdown", &PopupTimeChest::m_TxtCountdown);
    fields.Add("m_BtnSkipByAds", &PopupTimeChest::m_BtnSkipByAds);
    fields.Add("m_BtnClaim", &PopupTimeChest::m_BtnClaim);
    fields.Add("m_BlueFrame", &PopupTimeChest::m_BlueFrame);
    fields.Add("m_PurpleFrame", &PopupTimeChest::m_PurpleFrame);
}

// Frees the given views, then obtains one per reward row. The list must already hold an item,
// because item 0 supplies the parent of the others, and the definition's four lists are read with
// the same row index, so they must be equally long.
void PopupTimeChest::ShowRewards(List<Ref<TimeChestRewardView>>& views, const TimeGiftData& chest) {
    ComponentExtension::Free(views);
    const TimeGiftDefinition& definition = chest.Definition();
    const Ref<SceneObject> parent = views[0]->Owner().Parent();
    for (int row = 0; row < definition.rewardTypes.Count(); ++row) {
        const int type = definition.rewardTypes[row];
        int min = definition.rewardValuesMin[row];
        int max = definition.rewardValuesMax[row];
        // Coin pack bounds are converted into coin amounts at the chest's level; other rewards
        // show the definition's bounds unchanged.
        if (type == IDs::REWARD_G_COIN_PACK) {
            min = LogicAPI::GetCoinPackValue(static_cast<float>(min), chest.level);
            max = LogicAPI::GetCoinPackValue(static_cast<float>(max), chest.level);
        }
        // A coin pack's icon is the gold one, whatever its id.
        const RewardInfo shown(type, definition.rewardIds[row], 0);
        const Ref<TimeChestRewardView> view = ComponentExtension::Obtain(views, parent);
        view->Init(shown.Icon(), min, max);
        view->Owner().SetActive(true);
    }
}

void PopupTimeChest::OnStart() {
    m_BtnClaim->onClick.Add(this, &PopupTimeChest::BtnClaim_Pressed);
    m_BtnSkipByAds->onClick.Add(this, &PopupTimeChest::BtnSkipByAds_Pressed);
}

void PopupTimeChest::OnEnable() {
    TesselonPanel::OnEnable();
    StartRoutine(IECountdown());
}

void PopupTimeChest::Init(Shared<TimeGiftData> pData) {
    m_Data = std::move(pData);
    ShowRewards(m_ChestRewardViews, *m_Data);
    m_TxtTitle->SetText(LocalizationCommon::Get(LocalizationCommon::LUCKY_GIFT_BOX_X, m_Data->level));
    // An order other than 1 or 2 keeps the background that the image already has.
    const int order = m_Data->Definition().order;
    if (order == 1) m_ImgBg->SetSprite(m_BlueFrame);
    if (order == 2) m_ImgBg->SetSprite(m_PurpleFrame);
    // Drawn at once, so that the buttons match the new chest without waiting for the next tick.
    ShowState();
}

Routine PopupTimeChest::IECountdown() {
    co_await NextFrame();
    // The state is drawn before the first wait, then again after each second; the loop has no exit
    // of its own.
    for (;; co_await Seconds(1)) ShowState();
}

void PopupTimeChest::ShowState() {
    // The popup can be enabled before Init has supplied a chest; until then nothing can be
    // pressed.
    if (!m_Data) {
        m_BtnClaim->Owner().SetActive(false);
        m_BtnSkipByAds->Owner().SetActive(false);
        m_TxtCountdown->SetText("");
        return;
    }
    const float seconds = Gifts().RemainSeconds();
    // The remaining time belongs to the group, not to a chest, so it counts only for index 0. With
    // index 0 and 90 seconds left the countdown and the video button show; at 0 seconds the claim
    // button replaces them. A chest at index 1 stays in the queue even when the time is 0.
    const bool ready = m_Data->index == 0 && seconds <= 0;
    if (m_Data->index != 0) {
        m_TxtCountdown->SetText(LocalizationCommon::Get(LocalizationCommon::IN_QUEUE));
    } else if (!ready) {
        m_TxtCountdown->SetText(
            LocalizationCommon::Get(LocalizationCommon::AVAILABLE_IN_X, TimeHelper::FormatHHMMss(seconds, true)));
    } else {
        m_TxtCountdown->SetText("");
    }
    m_BtnClaim->Owner().SetActive(ready);
    m_BtnSkipByAds->Owner().SetActive(!ready);
}

// The video leads to the same claim as the free button, so BtnClaim_Pressed does not test the
// time: here the chest may still be waiting.
void PopupTimeChest::BtnSkipByAds_Pressed() {
    HomeCalls::OfferRewardedVideo("time_chest", Bind(this, &PopupTimeChest::BtnClaim_Pressed));
}

void PopupTimeChest::BtnClaim_Pressed() {
    const RewardList rewards = Gifts().ClaimRewards(m_Data);
    Back();
    if (!rewards.empty()) ShopCalls::Get().showPopupRewards(rewards);
}

}  // namespace BW::UI
