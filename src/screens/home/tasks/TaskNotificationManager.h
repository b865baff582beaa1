#pragma once

#include "data/events/TaskEvents.h"

namespace BW::Data {
class TaskData;
}

namespace BW::UI {

class TaskNotificationWidget;

/// Announces each task that becomes claimable with a banner, one after another. A task announced again while it
/// waits refreshes its banner instead of waiting twice.
class TaskNotificationManager final : public Component {
public:
    static void Describe(Fields<TaskNotificationManager>& fields);

    void Show(Ref<TaskData> data);
    void ShowNotification(Ref<TaskData> pTaskData);

    int QueuedCount() const { return m_TasksData.Count(); }
    const List<Ref<TaskNotificationWidget>>& Banners() const { return m_TaskNotifications; }

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnDailyTask(const NotifyClaimableDailyTaskEvent& event);
    void OnAchievement(const NotifyClaimableAchievementEvent& event);
    Routine IEShowQueue();

    /// Item 0 is the template.
    List<Ref<TaskNotificationWidget>> m_TaskNotifications;
    /// The banner last used for each task, by the task record's id. Daily tasks and achievements with the same id
    /// share one.
    OrderedMap<int, Ref<TaskNotificationWidget>> m_CurTaskNotifications;
    List<Ref<TaskData>> m_TasksData;
    /// Seconds of game time between two banners.
    float m_Interval = 0.2f;
};

}  // namespace BW::UI
