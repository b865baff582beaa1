/*
 * Queues claimable tasks and gives each a banner in turn. Both events lead to Show, which adds the
 * task to m_TasksData and starts IEShowQueue when the queue was empty; the routine shows the front
 * task, waits, then removes it. A task already in the queue skips the wait and has its banner
 * shown at once.
 */
#include "screens/home/tasks/TaskNotificationManager.h"

#include "data/tasks/AchievementData.h"
#include "data/tasks/DailyTaskData.h"
#include "framework/events/EventDispatcher.h"
#include "framework/scene/ItemLists.h"
#include "screens/home/tasks/TaskNotificationWidget.h"

namespace BW::UI {

REGISTER_COMPONENT(TaskNotificationManager);

void TaskNotificationManager::Describe(Fields<TaskNotificationManager>& fields) {
    fields.Add("m_TaskNotifications", &TaskNotificationManager::m_TaskNotifications);
    fields.Add("m_Interval", &TaskNotificationManager::m_Interval);
}

void TaskNotificationManager::OnStart() {
    ComponentExtension::Free(m_TaskNotifications);
    EventDispatcher::AddListener<NotifyClaimableDailyTaskEvent>(this, &TaskNotificationManager::OnDailyTask);
    EventDispatcher::AddListener<NotifyClaimableAchievementEvent>(this, &TaskNotificationManager::OnAchievement);
}

void TaskNotificationManager::OnDestroy() {
    EventDispatcher::RemoveListener<NotifyClaimableDailyTaskEvent>(this, &TaskNotificationManager::OnDailyTask);
    EventDispatcher::RemoveListener<NotifyClaimableAchievementEvent>(this, &TaskNotificationManager::OnAchievement);
}

void TaskNotificationManager::OnDailyTask(const NotifyClaimableDailyTaskEvent& event) {
    Show(event.data);
}

void TaskNotificationManager::OnAchievement(const NotifyClaimableAchievementEvent& event) {
    Show(event.data);
}

void TaskNotificationManager::Show(Ref<TaskData> data) {
    if (!data) return;
    if (m_TasksData.Contains(data)) {
        ShowNotification(data);
        return;
    }
    m_TasksData.push_back(data);
    // A count of 1 means the queue was empty, so no routine is working through it; a second one
    // would remove entries out of turn.
    if (m_TasksData.Count() == 1) StartLastingRoutine(IEShowQueue());
}

void TaskNotificationManager::ShowNotification(Ref<TaskData> pTaskData) {
    Ref<TaskNotificationWidget> banner;
    if (const auto mapped = m_CurTaskNotifications.Find(pTaskData->Id())) banner = *mapped;
    // A task without a banner takes one from the list and is mapped to it by id, so a repeat finds
    // it again.
    if (!banner) {
        banner = ComponentExtension::Obtain(m_TaskNotifications, Owner());
        m_CurTaskNotifications[pTaskData->Id()] = banner;
    }
    banner->Owner().SetActive(true);
    banner->Show(pTaskData);
    // Over the screen that it shares a parent with.
    Owner().SetAsLastSibling();
}

Routine TaskNotificationManager::IEShowQueue() {
    while (!m_TasksData.empty()) {
        ShowNotification(m_TasksData.front());
        co_await Seconds(m_Interval);
        // Removed only after the wait, so the queue is not empty while the routine waits. With 0.2
        // seconds, three tasks queued together appear at about 0, 0.2 and 0.4.
        m_TasksData.erase(m_TasksData.begin());
    }
}

}  // namespace BW::UI
