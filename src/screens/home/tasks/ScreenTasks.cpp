/*
 * Builds the two task lists of the page, shows one at a time and keeps a claim dot for each. Init
 * builds the daily list; after that a tab switch reaches Refresh, which swaps the visible list,
 * rebuilds it from the tasks group and records the tab in m_CurTab. Dispatcher events either
 * rebuild lists or recompute the dots. While the tasks are locked a rebuild leaves the lists
 * empty, and the lock message stands in for the main canvas, a state that Init and Commit bring up
 * to date.
 */
#include "screens/home/tasks/ScreenTasks.h"

#include "data/GameData.h"
#include "data/ids/IDs.h"
#include "data/progress/ProgressGroup.h"
#include "data/tasks/TasksGroup.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/ScrollView.h"
#include "framework/events/EventDispatcher.h"
#include "framework/scene/ItemLists.h"
#include "screens/home/tasks/AchievementView.h"
#include "screens/home/tasks/DailyTaskView.h"
#include "ui/widgets/CustomToggleTab.h"

namespace BW::UI {

REGISTER_COMPONENT(ScreenTasks);

namespace {

/// Tasks open with the level at which the other pages do.
constexpr int kUnlockLevel = 2;

TasksGroup& Tasks() {
    return GameData::Instance()->TasksGroup();
}

/// Claimable rows first, then the others, each in the order given.
template <class View>
void PlaceRow(View& row) {
    if (row.Data()->CanClaim()) {
        row.Owner().SetAsFirstSibling();
    } else {
        row.Owner().SetAsLastSibling();
    }
}

}  // namespace

void ScreenTasks::Describe(Fields<ScreenTasks>& fields) {
    fields.Base<MainMenuScrollItem>();
    fields.Add("m_LockMessage", &ScreenTasks::m_LockMessage);
    fields.Add("m_TabDailyTasks", &ScreenTasks::m_TabDailyTasks);
    fields.Add("m_TabAchievements", &ScreenTasks::m_TabAchievements);
    fields.Add("m_ScrollRectDailyTasks", &ScreenTasks::m_ScrollRectDailyTasks);
    fields.Add("m_ScrollRectAchievements", &ScreenTasks::m_ScrollRectAchievements);
    fields.Add("m_DailyTasksView", &ScreenTasks::m_DailyTasksView);
    fields.Add("m_AchievementsView", &ScreenTasks::m_AchievementsView);
    fields.Add("m_BuzzDailyTask", &ScreenTasks::m_BuzzDailyTask);
    fields.Add("m_BuzzAchievement", &ScreenTasks::m_BuzzAchievement);
}

void ScreenTasks::OnCreate() {
    // The page's component is off but while it commits, so it may never start: its object's life bounds what it
    // hears.
    m_TabDailyTasks->onValueChanged.Add(this, [this](bool on) {
        // Being switched off needs no work: the tab that comes on does the switch for both lists.
        if (on) Refresh(Tab::DailyTasks, false);
    });
    m_TabAchievements->onValueChanged.Add(this, [this](bool on) {
        if (on) Refresh(Tab::Achievements, false);
    });
    EventDispatcher::AddListener<PlayerLevelChangedEvent>(this, &ScreenTasks::OnPlayerLevelChanged);
    EventDispatcher::AddListener<NewDailyTasksEvent>(this, &ScreenTasks::OnNewDailyTasks);
    EventDispatcher::AddListener<DailyTaskFinishedEvent>(this, &ScreenTasks::OnDailyTaskFinished);
    EventDispatcher::AddListener<AchievementFinishedEvent>(this, &ScreenTasks::OnAchievementFinished);
    EventDispatcher::AddListener<NotifyClaimableDailyTaskEvent>(this, &ScreenTasks::OnClaimableDailyTask);
    EventDispatcher::AddListener<NotifyClaimableAchievementEvent>(this, &ScreenTasks::OnClaimableAchievement);
}

// Mirrors the dispatcher registrations in OnCreate; a listener added there needs its removal here,
// or the dispatcher could call a destroyed page.
void ScreenTasks::OnDestroy() {
    EventDispatcher::RemoveListener<PlayerLevelChangedEvent>(this, &ScreenTasks::OnPlayerLevelChanged);
    EventDispatcher::RemoveListener<NewDailyTasksEvent>(this, &ScreenTasks::OnNewDailyTasks);
    EventDispatcher::RemoveListener<DailyTaskFinishedEvent>(this, &ScreenTasks::OnDailyTaskFinished);
    EventDispatcher::RemoveListener<AchievementFinishedEvent>(this, &ScreenTasks::OnAchievementFinished);
    EventDispatcher::RemoveListener<NotifyClaimableDailyTaskEvent>(this, &ScreenTasks::OnClaimableDailyTask);
    EventDispatcher::RemoveListener<NotifyClaimableAchievementEvent>(this, &ScreenTasks::OnClaimableAchievement);
}

void ScreenTasks::Init() {
    // Forced, because m_CurTab already starts as DailyTasks and a plain Refresh would return
    // without building. Done before SetIsOn, so that if the toggle reports the change, its own
    // Refresh finds the tab current and does nothing.
    Refresh(Tab::DailyTasks, true);
    m_TabDailyTasks->SetIsOn(true);
    ApplyLock();
    RefreshBuzz();
}

void ScreenTasks::Commit() {
    ApplyLock();
}

// The canvas and the message are set from one answer, so exactly one of them is on.
void ScreenTasks::ApplyLock() {
    const bool unlocked = Tasks().IsUnlocked();
    m_MainCanvas->SetEnabled(unlocked);
    m_LockMessage->SetActive(!unlocked);
}

void ScreenTasks::Refresh(Tab pTab, bool pReNew) {
    // With the daily tab shown, Refresh(DailyTasks, false) ends here, while Refresh(DailyTasks,
    // true) rebuilds the list.
    if (pTab == m_CurTab && !pReNew) return;
    ShowList(pTab);
    if (pTab == Tab::DailyTasks) {
        RefreshDailyTasks();
    } else {
        RefreshAchievements();
    }
    m_CurTab = pTab;
}

void ScreenTasks::ShowList(Tab pTab) {
    m_ScrollRectDailyTasks->Owner().SetActive(pTab == Tab::DailyTasks);
    m_ScrollRectAchievements->Owner().SetActive(pTab == Tab::Achievements);
}

void ScreenTasks::RefreshDailyTasks() {
    // Freed before the lock check, so that a rebuild on a locked page keeps no old rows.
    ComponentExtension::Free(m_DailyTasksView);
    if (!Tasks().IsUnlocked()) return;
    const Ref<SceneObject> parent = m_DailyTasksView[0]->Owner().Parent();
    Ref<DailyTaskView> dailyQuests;
    for (const Ref<DailyTaskData>& task : Tasks().GetOpennedDailyTasks()) {
        const Ref<DailyTaskView> row = ComponentExtension::Obtain(m_DailyTasksView, parent);
        row->Init(task);
        row->Owner().SetActive(true);
        PlaceRow(*row);
        // Remembered until the loop ends, since a later claimable row would be placed ahead of it.
        if (task->baseData.taskType == IDs::TASK_COMPLETE_DAILY_QUESTS) dailyQuests = row;
    }
    // The task of finishing the others heads the list, claimable or not.
    if (dailyQuests) dailyQuests->Owner().SetAsFirstSibling();
}

void ScreenTasks::RefreshAchievements() {
    // Same steps as the daily list, but no row has a fixed place at the head.
    ComponentExtension::Free(m_AchievementsView);
    if (!Tasks().IsUnlocked()) return;
    const Ref<SceneObject> parent = m_AchievementsView[0]->Owner().Parent();
    for (const Ref<AchievementData>& achievement : Tasks().GetOpennedAchievements()) {
        const Ref<AchievementView> row = ComponentExtension::Obtain(m_AchievementsView, parent);
        row->Init(achievement);
        row->Owner().SetActive(true);
        PlaceRow(*row);
    }
}

void ScreenTasks::RefreshBuzz() {
    // The dot shows whether the group returns a claimable task; which one it is does not matter.
    m_BuzzDailyTask->SetActive(static_cast<bool>(Tasks().GetClaimableDailyTask()));
    m_BuzzAchievement->SetActive(static_cast<bool>(Tasks().GetClaimableAchievement()));
}

void ScreenTasks::OnPlayerLevelChanged(const PlayerLevelChangedEvent&) {
    // Acts only when the level reads exactly 2. A rebuild while locked leaves the lists empty, so
    // both are built now, the hidden one too.
    if (GameData::Instance()->ProgressGroup().PlayerLevel() != kUnlockLevel) return;
    RefreshDailyTasks();
    RefreshAchievements();
}

void ScreenTasks::OnNewDailyTasks(const NewDailyTasksEvent&) {
    // With the achievements shown, the daily list can wait: switching to its tab rebuilds it
    // anyway.
    if (m_CurTab != Tab::DailyTasks) return;
    RefreshDailyTasks();
    RefreshBuzz();
}

void ScreenTasks::OnClaimableDailyTask(const NotifyClaimableDailyTaskEvent&) {
    m_BuzzDailyTask->SetActive(static_cast<bool>(Tasks().GetClaimableDailyTask()));
}

void ScreenTasks::OnClaimableAchievement(const NotifyClaimableAchievementEvent&) {
    m_BuzzAchievement->SetActive(static_cast<bool>(Tasks().GetClaimableAchievement()));
}

}  // namespace BW::UI
