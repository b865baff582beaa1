/*
 * Adds two things to the common task row: a button that swaps the task, and a claim that may bring
 * a harder one. Claiming first updates the row, then shows the rewards and logs. Swapping asks
 * first: the press checks that a renewal is left and opens a question, and only its yes action
 * reaches RenewTask, which puts the new task in the row.
 */
#include "screens/home/tasks/DailyTaskView.h"

#include "data/GameData.h"
#include "data/ids/IDs.h"
#include "data/tasks/TasksGroup.h"
#include "engine/text/Unicode.h"
#include "localization/LocalizationCommon.h"
#include "services/analytics/QBackendAnalytics.h"
#include "ui/popups/HomeCalls.h"

namespace BW::UI {

REGISTER_COMPONENT(DailyTaskView);

namespace {

/// The renewal question's window.
constexpr Vec2 kRenewPopupSize{800, 600};

TasksGroup& Tasks() {
    return GameData::Instance()->TasksGroup();
}

}  // namespace

void DailyTaskView::Describe(Fields<DailyTaskView>& fields) {
    fields.Base<TaskView<DailyTaskData>>();
    fields.Add("m_BtnGetNewTask", &DailyTaskView::m_BtnGetNewTask);
}

void DailyTaskView::OnStart() {
    TaskView::OnStart();
    m_BtnGetNewTask->onClick.Add(this, &DailyTaskView::BtnGetNewDailyTask_Pressed);
}

void DailyTaskView::Refresh() {
    TaskView::Refresh();
    // The task of finishing the others is not offered for a swap, so its row hides the button.
    if (m_Data) m_BtnGetNewTask->Owner().SetActive(m_Data->baseData.taskType != IDs::TASK_COMPLETE_DAILY_QUESTS);
}

void DailyTaskView::BtnClaim_Pressed() {
    if (!m_Data) return;
    const std::optional<RewardList> rewards = m_Data->Claim();
    if (!rewards) return;
    if (m_Data->baseData.taskType == IDs::TASK_COMPLETE_DAILY_QUESTS) {
        // The next step takes over this row; when none comes back, Refresh redraws the same task
        // after its claim.
        if (const Ref<DailyTaskData> harder = Tasks().IncreaseDailyTaskDifficult(m_Data)) {
            Init(harder);
        } else {
            Refresh();
        }
    } else {
        Refresh();
    }
    ProgressionCalls::Get().showPopupRewards(*rewards);
    QBackendAnalytics::LogEvent("claim_daily_task");
}

void DailyTaskView::BtnGetNewDailyTask_Pressed() {
    using Texts = LocalizationCommon;
    // Checked before the question is built, so with no renewal left the player sees just the
    // toast.
    if (!Tasks().CanRenewDailyTask()) {
        HomeCalls::Get().showWarningToast(Texts::Get(Texts::USED_ALL_CHANCES));
        return;
    }
    const auto message = MakeShared<MessagePopup::Message>();
    message->popupSize = kRenewPopupSize;
    message->title = Unicode::ToUpper(Texts::Get(Texts::NOTICE));
    message->content = Texts::Get(Texts::DISMISS_AND_GET_NEW_TASK,
                                  Format("<color=#D5FF00>{0}</color>", Tasks().RenewDailyTaskTicket()));
    message->yesActionLabel = Texts::Get(Texts::DISMISS);
    // Runs only on confirmation, and works on the task the row holds at that moment.
    message->yesAction = Bind(this, &DailyTaskView::RenewTask);
    message->noActionLabel = Texts::Get(Texts::BACK);
    message->noAction = [] {};
    ProgressionCalls::Get().showMessagePopup(message);
}

void DailyTaskView::RenewTask() {
    // When every other group is taken there is nothing to swap for: the row keeps its task and nothing is spent.
    const Ref<DailyTaskData> renewed = Tasks().ReNewDailyTask(m_Data, false);
    if (!renewed) return;
    Init(renewed);
    QBackendAnalytics::LogEvent("renew_daily_task");
}

}  // namespace BW::UI
