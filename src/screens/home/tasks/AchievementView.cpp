/*
 * Claims the current step of an achievement chain, refills the row from the same group, then shows
 * the rewards; a claim that yields none changes nothing here.
 */
#include "screens/home/tasks/AchievementView.h"

#include "data/GameData.h"
#include "data/tasks/TasksGroup.h"
#include "services/analytics/QBackendAnalytics.h"

namespace BW::UI {

REGISTER_COMPONENT(AchievementView);

void AchievementView::BtnClaim_Pressed() {
    if (!m_Data) return;
    const std::optional<RewardList> rewards = m_Data->Claim();
    if (!rewards) return;
    Init(GameData::Instance()->TasksGroup().GetLastestAchievement(m_Data->baseData.group));
    ProgressionCalls::Get().showPopupRewards(*rewards);
    QBackendAnalytics::LogEvent("claim_achievement");
}

}  // namespace BW::UI
