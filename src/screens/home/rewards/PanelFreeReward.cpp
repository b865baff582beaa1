/*
 * Shows the free rewards as rungs, or a countdown while the reset timer runs. Enabling the panel
 * draws the rungs and starts a watch that switches between the two views once a second. A rung's
 * button leads to Claim, which takes the reward from the shop data, redraws and shows what was
 * won.
 */
#include "screens/home/rewards/PanelFreeReward.h"

#include "data/GameData.h"
#include "data/definitions/DataCollection.h"
#include "data/shop/ShopItemsGroup.h"
#include "engine/canvas/graphics/Label.h"
#include "framework/scene/ItemLists.h"
#include "framework/time/TimeHelper.h"
#include "localization/LocalizationCommon.h"
#include "screens/home/rewards/FreeRewardView.h"
#include "screens/home/shop/ShopCalls.h"

namespace BW::UI {

REGISTER_COMPONENT(PanelFreeReward);

namespace {

ShopItemsGroup& Shop() {
    return GameData::Instance()->ShopItemsGroup();
}

}  // namespace

void PanelFreeReward::Describe(Fields<PanelFreeReward>& fields) {
    fields.Base<TesselonPanel>();
    fields.Add("m_RewardsContainer", &PanelFreeReward::m_RewardsContainer);
    fields.Add("m_FreeRewards", &PanelFreeReward::m_FreeRewards);
    fields.Add("m_TxtResetTime", &PanelFreeReward::m_TxtResetTime);
}

void PanelFreeReward::OnEnable() {
    TesselonPanel::OnEnable();
    Refresh();
    StartRoutine(IEWatchReset());
}

Routine PanelFreeReward::IEWatchReset() {
    for (;; co_await Seconds(1)) {
        const TimerTask& reset = Shop().FreeRewardResetTimer();
        const bool closed = reset.IsRunning();
        // The ladder reopens while the panel is up, and its rungs must say so.
        if (!closed && !m_RewardsContainer->IsActiveSelf()) Refresh();
        // Must follow the check above, which recognizes a reopening by the container still being
        // hidden; switched on first, the rungs would keep their old state.
        m_RewardsContainer->SetActive(!closed);
        m_TxtResetTime->Owner().SetActive(closed);
        if (closed) {
            m_TxtResetTime->SetText(
                LocalizationCommon::Get(LocalizationCommon::FREE_REWARDS_BACK_X,
                                        TimeHelper::FormatHMs(static_cast<double>(reset.RemainSeconds()), false)));
        }
    }
}

void PanelFreeReward::Refresh() {
    ComponentExtension::Free(m_FreeRewards);
    const Ref<SceneObject> parent = m_FreeRewards[0]->Owner().Parent();
    for (const Shared<FreeRewardDefinition>& rung : DataCollection::Instance().freeRewards) {
        bool claimed = false;
        // The call returns whether the rung can be taken now and reports through its second
        // argument whether it already was.
        const bool claimable = Shop().ClaimableFreeReward(rung->id, claimed);
        const Ref<FreeRewardView> view = ComponentExtension::Obtain(m_FreeRewards, parent);
        view->Owner().SetActive(true);
        view->Init(rung->id, rung->GetRewardInfo(), claimable, claimed, Bind(this, &PanelFreeReward::Claim));
    }
}

void PanelFreeReward::Claim(int id) {
    const std::optional<RewardList> rewards = Shop().ClaimFreeReward(id);
    // A refused claim leaves the rungs as they are and shows no popup.
    if (!rewards) return;
    // Each view shows only what its last Init told it, so all are drawn anew. If the claim sets
    // the reset timer running, the watch hides them at its next pass.
    Refresh();
    ShopCalls::Get().showPopupRewards(*rewards);
}

}  // namespace BW::UI
