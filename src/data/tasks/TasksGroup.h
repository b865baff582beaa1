#pragma once

#include "data/save/fields/ListData.h"
#include "data/tasks/AchievementData.h"
#include "data/tasks/DailyTaskData.h"

namespace BW::Data {

/// The daily tasks, drawn anew each day, and the chains of achievements.
class TasksGroup : public DataGroup {
public:
    /// Not counting the task of completing the others.
    static constexpr int MAX_DAILY_TASKS = 6;
    static constexpr int MAX_RENEW_DAILY_TASKS = 3;

    explicit TasksGroup(int id);

    bool IsUnlocked() const;
    /// Whether anything can be claimed.
    bool HasNotification() const;

    Ref<DailyTaskData> GetDailyTask(int id) const { return m_DaylyTasksGroup.GetData<DailyTaskData>(id); }
    /// Today's tasks, in the order of the data.
    List<Ref<DailyTaskData>> GetOpennedDailyTasks();
    Ref<DailyTaskData> GetClaimableDailyTask() const;
    int CountFinishedDailyTasks() const;

    /// Draws a new set, or else reopens today's with its progress.
    void CheckOpennedDailyTasks(bool renewAll);
    void ResetDailyTasks() { CheckOpennedDailyTasks(true); }

    /// Swaps left today.
    int RenewDailyTaskTicket() const;
    bool CanRenewDailyTask() const { return IsUnlocked() && RenewDailyTaskTicket() > 0; }
    /// Swaps one of today's tasks for one of another group. Empty when no swap or no group is left.
    Ref<DailyTaskData> ReNewDailyTask(Ref<DailyTaskData> input, bool free = false);
    /// Swaps one of today's tasks for the next harder of its group. Empty when there is none.
    Ref<DailyTaskData> IncreaseDailyTaskDifficult(Ref<DailyTaskData> input);

    /// The first unfinished step of a chain, or else its last.
    Ref<AchievementData> GetLastestAchievement(int group) const;
    List<Ref<AchievementData>> GetOpennedAchievements() const;
    Ref<AchievementData> GetClaimableAchievement() const;

    /// Opens the first unfinished step, and closes the others.
    void RefreshAchievements(int group);
    void RefreshAchievements();
    void ResetAchievements();

    void PostLoad() override;
    void PostReload() override;

private:
    using DailyGroup = List<Ref<DailyTaskData>>;

    static void CloseAll(const DataGroup& tasks);

    List<Ref<DailyTaskData>> TodaysTasks() const;
    void ResumeTasks();
    void DrawDailyTasks();
    bool IsSwapCandidate(const DailyGroup& group) const;
    Ref<DailyTaskData> Swap(Ref<DailyTaskData> task, Ref<DailyTaskData> replacement);
    void OnNewDay();
    void OnPlayerLevelChanged();

    DataGroup& m_DaylyTasksGroup = AddData<DataGroup>(0);
    DataGroup& m_AchievementsGroup = AddData<DataGroup>(1);
    /// Swaps used today.
    IntegerData& m_RenewDailyTaskTicket = AddData<IntegerData>(2);
    /// The ids of today's tasks, as they were drawn.
    ListData<int>& m_OpennedDailyTasks = AddData<ListData<int>>(3);

    // By group.
    OrderedMap<int, DailyGroup> m_DailyTasks;
    OrderedMap<int, List<Ref<AchievementData>>> m_Achivements;
};

}  // namespace BW::Data
