/*
 * Fills one day of the check-in calendar with its rewards and marks it as claimed, current or
 * neither. It reads the claim state once, so Init has to run again after a claim.
 */
#include "ui/views/items/DayView.h"

#include "data/GameData.h"
#include "data/economy/CheckinRewardsGroup.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/core/Strings.h"
#include "framework/scene/ItemLists.h"
#include "localization/LocalizationCommon.h"
#include "ui/views/items/RewardView.h"

namespace BW::UI {

REGISTER_COMPONENT(DayView);

void DayView::Describe(Fields<DayView>& fields) {
    fields.Add("m_TxtName", &DayView::m_TxtName);
    fields.Add("m_RewardsView", &DayView::m_RewardsView);
    fields.Add("m_Checked", &DayView::m_Checked);
    fields.Add("m_LightBackground", &DayView::m_LightBackground);
    fields.Add("m_DarkBackground", &DayView::m_DarkBackground);
}

void DayView::Init(const CheckinRewardDefinition& day) {
    ComponentExtension::Free(m_RewardsView);
    for (const RewardInfo& reward : day.GetRewards()) {
        // The list must already hold one view, because its first entry supplies the parent for the
        // others.
        const Ref<RewardView> view = ComponentExtension::Obtain(m_RewardsView, m_RewardsView[0]->Owner().Parent());
        view->Init(reward);
        view->Owner().SetActive(true);
    }
    m_TxtName->SetText(LocalizationCommon::Get(LocalizationCommon::DAY_X, day.day));

    const CheckinRewardsGroup& checkin = GameData::Instance()->CheckinRewardsGroup();
    // With day 3 claimed last, day 4 is current until today's claim is made. If day 3 was today's
    // claim, it stays current and is ticked as well.
    const bool isToday = day.day == checkin.LastDayClaimed() + (checkin.TodayClaimed() ? 0 : 1);
    m_Checked->SetActive(checkin.LastDayClaimed() >= day.day);
    m_LightBackground->SetActive(isToday);
    m_DarkBackground->SetActive(!isToday);
}

}  // namespace BW::UI
