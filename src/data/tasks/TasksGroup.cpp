/*
 * Owns the daily tasks and the chains of achievements, and decides which of them are open and
 * therefore counting. The constructor makes one task for each definition and indexes it by group.
 * After a load, the saved list of ids tells which daily tasks to reopen, and each chain opens its
 * first unfinished step. A new day, or reaching the required level, draws a fresh daily set; a
 * swap replaces a single id. Whoever changes the list of ids must also close and open the tasks
 * concerned, since the list alone starts no counter.
 */
#include "data/tasks/TasksGroup.h"

#include "data/GameData.h"
#include "data/definitions/DataCollection.h"
#include "data/events/ProgressEvents.h"
#include "data/events/TaskEvents.h"
#include "data/ids/Constants.h"
#include "data/ids/IDs.h"
#include "data/progress/ProgressGroup.h"
#include "engine/math/Random.h"
#include "framework/debug/Debug.h"
#include "framework/math/RandomExtension.h"

namespace BW::Data {

namespace {

const ProgressGroup& Progress() {
    return GameData::Instance()->ProgressGroup();
}

/// Whether it is the task of completing the other daily tasks.
bool IsSummary(const TaskData& task) {
    return task.baseData.taskType == IDs::TASK_COMPLETE_DAILY_QUESTS;
}

bool IsWaived(const TaskData& task) {
    return Progress().Vip2() && task.baseData.NotAvailableForVip2();
}

// The list must hold at least one item.
template <class T>
const T& AnyOf(const List<T>& items) {
    return items[Random::Range(0, items.Count())];
}

// Gives null when nothing matches. Through std::invoke the predicate may be a lambda or a pointer
// to a member, such as &TaskData::CanClaim.
template <class Task, class Predicate>
Ref<Task> FirstOf(const List<Ref<Task>>& tasks, Predicate predicate) {
    const auto found =
        std::ranges::find_if(tasks, [&](const Ref<Task>& task) { return std::invoke(predicate, *task); });
    return found == tasks.end() ? nullptr : *found;
}

}  // namespace

TasksGroup::TasksGroup(int id) : DataGroup(id) {
    const DataCollection& data = DataCollection::Instance();
    for (const auto& task : data.dailyTasks) {
        // Tasks stay in the order of the data within their group. front(), back() and the searches
        // for a first match depend on that order.
        m_DailyTasks[task->group].push_back(m_DaylyTasksGroup.AddData<DailyTaskData>(*task));
    }
    for (const auto& step : data.achievements) {
        m_Achivements[step->group].push_back(m_AchievementsGroup.AddData<AchievementData>(*step));
    }
}

void TasksGroup::PostLoad() {
    DataGroup::PostLoad();
    EventDispatcher::AddListener<NewDayCheckinEvent>(this, [this](NewDayCheckinEvent) { OnNewDay(); });
    EventDispatcher::AddListener<PlayerLevelChangedEvent>(this,
                                                          [this](PlayerLevelChangedEvent) { OnPlayerLevelChanged(); });
    ResumeTasks();
}

void TasksGroup::PostReload() {
    // Closing everything first also stops the tasks that the reloaded save no longer lists as
    // today's.
    CloseAll(m_DaylyTasksGroup);
    CloseAll(m_AchievementsGroup);
    ResumeTasks();
}

void TasksGroup::CloseAll(const DataGroup& tasks) {
    for (const Ref<TaskData> task : tasks.ChildrenOf<TaskData>()) task->Close();
}

void TasksGroup::ResumeTasks() {
    // Drops saved ids for which the data has no task any more.
    m_OpennedDailyTasks.RemoveIf([this](int id) { return !GetDailyTask(id); });
    if (!IsUnlocked()) return;
    RefreshAchievements();
    CheckOpennedDailyTasks(false);
    for (const Ref<DailyTaskData> task : TodaysTasks()) {
        // A waived task that is already in today's set is made claimable instead of being removed.
        // It has to be open for that, which the call above sees to.
        if (!task->Finished() && IsWaived(*task)) task->ProgressCounter().FillMax();
    }
}

void TasksGroup::OnNewDay() {
    // The field holds the swaps used, so 0 gives back all three.
    m_RenewDailyTaskTicket.SetValue(0);
    if (IsUnlocked()) DrawDailyTasks();
}

void TasksGroup::OnPlayerLevelChanged() {
    // Only the exact level counts. With a test for "at least", each later level would throw away
    // the day's tasks and draw new ones.
    if (Progress().PlayerLevel() != Constants::LEVEL_REQUIRED_TASK) return;
    RefreshAchievements();
    DrawDailyTasks();
}

bool TasksGroup::IsUnlocked() const {
    return Progress().PlayerLevel() >= Constants::LEVEL_REQUIRED_TASK;
}

bool TasksGroup::HasNotification() const {
    return IsUnlocked() && (GetClaimableDailyTask() || GetClaimableAchievement());
}

// Daily tasks

List<Ref<DailyTaskData>> TasksGroup::TodaysTasks() const {
    List<Ref<DailyTaskData>> tasks = m_DaylyTasksGroup.ChildrenOf<DailyTaskData>();
    tasks.RemoveIf([this](const Ref<DailyTaskData>& task) { return !m_OpennedDailyTasks.Contain(task->Id()); });
    return tasks;
}

// Not const, because an empty list makes it draw a set. The other queries use TodaysTasks, which
// never draws.
List<Ref<DailyTaskData>> TasksGroup::GetOpennedDailyTasks() {
    if (m_OpennedDailyTasks.Count() == 0) {
        Debug::LogError("This should not be empty!");
        DrawDailyTasks();
    }
    return TodaysTasks();
}

Ref<DailyTaskData> TasksGroup::GetClaimableDailyTask() const {
    return FirstOf(TodaysTasks(), &TaskData::CanClaim);
}

int TasksGroup::CountFinishedDailyTasks() const {
    // The summary task measures itself by this number, so it must not count itself.
    const auto counts = [](const Ref<DailyTaskData>& task) { return task->Finished() && !IsSummary(*task); };
    return static_cast<int>(std::ranges::count_if(TodaysTasks(), counts));
}

void TasksGroup::CheckOpennedDailyTasks(bool renewAll) {
    if (renewAll) return DrawDailyTasks();
    // Open(false) keeps the counts, and leaves finished tasks closed.
    for (const Ref<DailyTaskData> task : TodaysTasks()) task->Open(false);
}

void TasksGroup::DrawDailyTasks() {
    // Tasks of the old set would otherwise go on counting after their ids are gone.
    CloseAll(m_DaylyTasksGroup);
    m_OpennedDailyTasks.Clear();
    List<int> groupIds = m_DailyTasks.Keys();
    RandomExtension::Shuffle(groupIds);

    bool hasSummary = false;
    for (const int groupId : groupIds) {
        const DailyGroup& group = m_DailyTasks.At(groupId);
        // The first task of a group decides for the whole group.
        if (IsWaived(*group.front())) continue;
        Ref<DailyTaskData> task = AnyOf(group);
        // The summary takes an id but no place among the six. If it is drawn third, the limit
        // becomes 7 ids, which still makes six ordinary tasks. The loop goes on when the set is
        // full, so that a summary group late in the shuffle is still found.
        if (!IsSummary(*task) && m_OpennedDailyTasks.Count() >= MAX_DAILY_TASKS + hasSummary) continue;
        // The summary is not left to chance: the first of its group is taken.
        if (IsSummary(*task) && !hasSummary) task = group.front();

        // A summary opened here measures only the ids added so far. Those have all just been
        // reset, so it starts at 0.
        task->Open(true);
        m_OpennedDailyTasks.Add(task->Id());
        hasSummary |= IsSummary(*task);
    }
    EventDispatcher::Raise(NewDailyTasksEvent{});
}

int TasksGroup::RenewDailyTaskTicket() const {
    // With 1 swap used, 2 are left. The clamp keeps a saved value outside the range, such as 5,
    // from giving a negative number.
    return MAX_RENEW_DAILY_TASKS - std::clamp(m_RenewDailyTaskTicket.Value(), 0, MAX_RENEW_DAILY_TASKS);
}

Ref<DailyTaskData> TasksGroup::ReNewDailyTask(Ref<DailyTaskData> input, bool free) {
    // A free swap skips the check of the level as well as that of the swaps left.
    if (!free && !CanRenewDailyTask()) return nullptr;
    List<const DailyGroup*> candidates;
    for (const auto& [groupId, group] : m_DailyTasks) {
        if (IsSwapCandidate(group)) candidates.push_back(&group);
    }
    if (candidates.empty()) return nullptr;

    // The group is picked first and then one of its tasks, so a group with many variants is no
    // likelier than a small one.
    const Ref<DailyTaskData> replacement = Swap(input, AnyOf(*AnyOf(candidates)));
    // Swap can still refuse, and then nothing is charged.
    if (replacement && !free) m_RenewDailyTaskTicket.Add(1);
    return replacement;
}

// One task that is in today's set or waived rules out its whole group. This also excludes the
// group of the task being swapped away.
bool TasksGroup::IsSwapCandidate(const DailyGroup& group) const {
    return !FirstOf(group,
                    [this](const TaskData& task) { return m_OpennedDailyTasks.Contain(task.Id()) || IsWaived(task); });
}

Ref<DailyTaskData> TasksGroup::IncreaseDailyTaskDifficult(Ref<DailyTaskData> input) {
    const TaskDefinition& present = input->baseData;
    const auto isHarder = [&](const TaskData& task) { return task.baseData.difficult > present.difficult; };
    // Takes the first harder task in the order of the data: from difficulty 2 in a group of 1, 2,
    // 3 it is 3. From 3 there is none, and Swap returns null for it. No swap is charged.
    return Swap(input, FirstOf(m_DailyTasks.At(present.group), isHarder));
}

Ref<DailyTaskData> TasksGroup::Swap(Ref<DailyTaskData> task, Ref<DailyTaskData> replacement) {
    // Midnight may have passed while the player was being asked to confirm.
    if (!replacement || !m_OpennedDailyTasks.Contain(task->Id())) return nullptr;
    task->Close();
    m_OpennedDailyTasks.Replace(replacement->Id(), task->Id());
    replacement->Open(true);
    GameData::Instance()->Save();
    return replacement;
}

// Achievements

Ref<AchievementData> TasksGroup::GetLastestAchievement(int group) const {
    const List<Ref<AchievementData>>* chain = m_Achivements.Find(group);
    if (!chain) return nullptr;
    const Ref<AchievementData> next = FirstOf(*chain, std::not_fn(&TaskData::Finished));
    // A chain is never empty, as its entry is made along with its first step, so back() is valid.
    return next ? next : chain->back();
}

List<Ref<AchievementData>> TasksGroup::GetOpennedAchievements() const {
    List<Ref<AchievementData>> steps;
    for (const int group : m_Achivements.Keys()) steps.push_back(GetLastestAchievement(group));
    return steps;
}

Ref<AchievementData> TasksGroup::GetClaimableAchievement() const {
    return FirstOf(GetOpennedAchievements(), &TaskData::CanClaim);
}

void TasksGroup::RefreshAchievements(int group) {
    const Ref<AchievementData> latest = GetLastestAchievement(group);
    if (!latest) return;
    for (const Ref<AchievementData> step : m_Achivements.At(group)) {
        if (step != latest) step->Close();
    }
    // If the whole chain is finished, this is its last step, and Open(false) leaves it closed.
    latest->Open(false);
}

void TasksGroup::RefreshAchievements() {
    for (const int group : m_Achivements.Keys()) RefreshAchievements(group);
}

void TasksGroup::ResetAchievements() {
    // Open returns at once for a counter that is still active, so without this a measuring step
    // would miss its new count after the reset.
    CloseAll(m_AchievementsGroup);
    m_AchievementsGroup.Reset();
    RefreshAchievements();
}

}  // namespace BW::Data
