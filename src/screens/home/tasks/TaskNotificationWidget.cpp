/*
 * Fills a banner with a task's progress, counts down while it shows, then hides it. Show plays the
 * entry only when no count is running, restarts the seconds and enables the component; OnUpdate
 * counts down, starts the hide animation at zero and disables the component; OnHide then switches
 * the object off. While a window is open the button is hidden and touches pass through.
 */
#include "screens/home/tasks/TaskNotificationWidget.h"

#include "data/tasks/TaskData.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "framework/util/Roman.h"
#include "screens/home/root/PanelHome.h"
#include "ui/widgets/ProgressBar.h"

namespace BW::UI {

REGISTER_COMPONENT(TaskNotificationWidget);

void TaskNotificationWidget::Describe(Fields<TaskNotificationWidget>& fields) {
    fields.Add("m_ImgIcon", &TaskNotificationWidget::m_ImgIcon);
    fields.Add("m_TxtDifficult", &TaskNotificationWidget::m_TxtDifficult);
    fields.Add("m_TxtDescription", &TaskNotificationWidget::m_TxtDescription);
    fields.Add("m_ProgressBar", &TaskNotificationWidget::m_ProgressBar);
    fields.Add("m_Animator", &TaskNotificationWidget::m_Animator);
    fields.Add("m_BtnGo", &TaskNotificationWidget::m_BtnGo);
    fields.Add("m_SptCompleted", &TaskNotificationWidget::m_SptCompleted);
    fields.Add("m_SptInCompleted", &TaskNotificationWidget::m_SptInCompleted);
    fields.Add("m_ShowSeconds", &TaskNotificationWidget::m_ShowSeconds);
    // Registered by name so that the hide animation can call it.
    fields.Method("OnHide", &TaskNotificationWidget::OnHide);
}

void TaskNotificationWidget::OnStart() {
    m_BtnGo->onClick.Add(this, &TaskNotificationWidget::BtnGo_Pressed);
}

void TaskNotificationWidget::Show(Ref<TaskData> pData) {
    const ProgressCounterData& counter = pData->ProgressCounter();
    m_TxtDifficult->SetText(Roman::To(pData->baseData.difficult));
    m_TxtDescription->SetText(pData->GetDescription());
    m_ProgressBar->isPercent = false;
    m_ProgressBar->SetMax(static_cast<float>(counter.MaxValue()));
    // Capped at the maximum: a count of 12 out of 10 is shown as 10.
    m_ProgressBar->SetValue(static_cast<float>(std::min(counter.MaxValue(), counter.CurValue())));
    m_ImgIcon->SetSprite(m_ProgressBar->FillAmount() >= 1 ? m_SptCompleted : m_SptInCompleted);
    Show();
}

void TaskNotificationWidget::Show() {
    // Tested before m_Duration is set again, otherwise the entry would not play.
    if (m_Duration <= 0) m_Animator->Play("TaskWidget_Show");
    m_Duration = m_ShowSeconds;
    SetEnabled(true);
    Offer(!OverAWindow());
}

void TaskNotificationWidget::OnUpdate() {
    if (m_Duration <= 0) return;
    // Acts only on a change, so a window opening or closing in mid-count switches the button and
    // the touches once.
    if (const bool way = !OverAWindow(); way != m_Offers) Offer(way);
    m_Duration -= Time::Delta();
    // Landing exactly on 0 ends it too.
    if (m_Duration <= 0) {
        m_Duration = 0;
        m_Animator->Play("TaskWidget_Hide");
        // On its way out it leaves the taps to what lies below.
        TakeTouches(false);
        // Stops the per-frame count only; the object stays active so that the hide animation can
        // be seen.
        SetEnabled(false);
    }
}

bool TaskNotificationWidget::OverAWindow() {
    // Without a home panel no window counts as open, so the banner offers its button.
    const Ref<PanelHome> home = PanelHome::Instance();
    return home && home->IsWindowOpen();
}

// Banners stand over a window's title bar, where its close button is: a tap there is meant for the window, and the
// Tasks page could not come up over it anyway.
void TaskNotificationWidget::Offer(bool way) {
    m_Offers = way;
    m_BtnGo->Owner().SetActive(way);
    TakeTouches(way);
}

void TaskNotificationWidget::TakeTouches(bool take) {
    if (const Ref<CanvasGroup> group = GetComponent<CanvasGroup>()) group->SetBlocksTouches(take);
}

void TaskNotificationWidget::OnHide() {
    m_Duration = 0;
    Owner().SetActive(false);
}

void TaskNotificationWidget::BtnGo_Pressed() {
    // While the bar is short of full, a press has no effect.
    if (m_ProgressBar->FillAmount() < 1) return;
    if (const Ref<PanelHome> home = PanelHome::Instance()) home->SwitchTab(PanelHome::Tab::Tasks, false);
}

}  // namespace BW::UI
