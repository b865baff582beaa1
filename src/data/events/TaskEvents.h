#pragma once

#include "framework/events/EventDispatcher.h"

namespace BW::Data {

class AchievementData;
class DailyTaskData;

/// Something has happened that tasks may count. `targetId` is 0 when it concerns nothing in particular.
struct TaskReportedEvent : BaseEvent {
    TaskReportedEvent(int taskType, int targetId, int value) : taskType(taskType), targetId(targetId), value(value) {}

    int taskType;
    int targetId;
    int value;
};

/// An achievement has reached its goal.
struct NotifyClaimableAchievementEvent : BaseEvent {
    explicit NotifyClaimableAchievementEvent(Ref<AchievementData> data) : data(data) {}

    Ref<AchievementData> data;
};

/// A daily task has reached its goal.
struct NotifyClaimableDailyTaskEvent : BaseEvent {
    explicit NotifyClaimableDailyTaskEvent(Ref<DailyTaskData> data) : data(data) {}

    Ref<DailyTaskData> data;
};

/// An achievement was claimed.
struct AchievementFinishedEvent : BaseEvent {
    explicit AchievementFinishedEvent(Ref<AchievementData> data) : data(data) {}

    Ref<AchievementData> data;
};

/// A daily task was claimed.
struct DailyTaskFinishedEvent : BaseEvent {
    explicit DailyTaskFinishedEvent(Ref<DailyTaskData> data) : data(data) {}

    Ref<DailyTaskData> data;
};

/// The daily tasks were dealt anew.
struct NewDailyTasksEvent : BaseEvent {};

}  // namespace BW::Data
