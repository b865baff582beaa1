/*
 * Lays out the check-in days, lets today's reward be claimed and counts down to the next day.
 * Enabling the panel redraws it and starts the countdown. The claim state in CheckinRewardsGroup
 * decides what shows: the claim button before the claim, the clock and the back button after it.
 */
#include "screens/home/rewards/PanelCheckin.h"

#include "data/GameData.h"
#include "data/economy/CheckinRewardsGroup.h"
#include "data/progress/ProgressGroup.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Label.h"
#include "framework/scene/ItemLists.h"
#include "framework/time/TimeHelper.h"
#include "localization/LocalizationCommon.h"
#include "screens/home/shop/ShopCalls.h"
#include "ui/views/items/DayView.h"
#include "ui/widgets/JustButton.h"

namespace BW::UI {

REGISTER_COMPONENT(PanelCheckin);

namespace {

CheckinRewardsGroup& Checkin() {
    return GameData::Instance()->CheckinRewardsGroup();
}

}  // namespace

void PanelCheckin::Describe(Fields<PanelCheckin>& fields) {
    fields.Base<TesselonPanel>();
    fields.Add("m_DayViews", &PanelCheckin::m_DayViews);
    fields.Add("m_BtnClaim", &PanelCheckin::m_BtnClaim);
    fields.Add("m_TxtCountdown", &PanelCheckin::m_TxtCountdown);
}

void PanelCheckin::OnStart() {
    m_BtnClaim->onClick.Add(this, &PanelCheckin::BtnClaim_Pressed);
}

void PanelCheckin::OnEnable() {
    TesselonPanel::OnEnable();
    Refresh();
    StartRoutine(IECountdown());
}

Routine PanelCheckin::IECountdown() {
    // The wait stands in the loop's step, so the text is written at once on opening and then every
    // second.
    for (;; co_await Seconds(1)) {
        const auto seconds = static_cast<double>(GameData::Instance()->ProgressGroup().DayRemainSeconds());
        m_TxtCountdown->SetText(
            LocalizationCommon::Get(LocalizationCommon::CHECK_IN_IN_X, TimeHelper::FormatHHMMss(seconds, false)));
    }
}

void PanelCheckin::Refresh() {
    ComponentExtension::Free(m_DayViews);
    const CheckinRewardsGroup& checkin = Checkin();
    // With day 3 claimed last, today is day 4 until it is claimed; afterwards the last claimed day
    // is today itself, and it stays 4.
    const int today = checkin.LastDayClaimed() + (checkin.TodayClaimed() ? 0 : 1);
    // Cleared first, so that TodayView is null rather than a stale view when no day matches.
    m_TodayView = nullptr;
    // The views go beside item 0, so the list must hold at least that one.
    const Ref<SceneObject> parent = m_DayViews[0]->Owner().Parent();
    for (const Shared<CheckinRewardDefinition>& day : checkin.GetDailyRewards()) {
        const Ref<DayView> view = ComponentExtension::Obtain(m_DayViews, parent);
        view->Init(*day);
        view->Owner().SetActive(true);
        if (day->day == today) m_TodayView = view;
    }
    m_BtnClaim->Owner().SetActive(!checkin.TodayClaimed());
    if (btnBack) btnBack->Owner().SetActive(checkin.TodayClaimed());
    // The clock counts to tomorrow's reward: beside today's open one it would read as a wait for that.
    m_TxtCountdown->Owner().SetActive(checkin.TodayClaimed());
}

void PanelCheckin::BtnClaim_Pressed() {
    const std::optional<RewardList> rewards = Checkin().ClaimTodayReward();
    Back();
    // The panel closes whether or not the claim succeeds; an empty result merely brings no popup.
    if (rewards) ShopCalls::Get().showPopupRewards(*rewards);
}

}  // namespace BW::UI
