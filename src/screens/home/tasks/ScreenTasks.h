#pragma once

#include "data/events/ProgressEvents.h"
#include "data/events/TaskEvents.h"
#include "ui/scroll/MainMenuScrollItem.h"

namespace Engine {
class ScrollView;
}

namespace Orvik::Components {
class CustomToggleTab;
}

namespace BW::UI {

class AchievementView;
class DailyTaskView;

/// The Tasks page: today's tasks and the achievements, each on its own sub-tab with a dot for what can be claimed.
/// Below player level 2 it shows a lock message instead.
class ScreenTasks final : public MainMenuScrollItem {
public:
    enum class Tab { DailyTasks, Achievements };

    static void Describe(Fields<ScreenTasks>& fields);

    void Init() override;
    void Commit() override;

    /// Shows a sub-tab's list and builds it anew; does nothing for the shown one unless `pReNew`.
    void Refresh(Tab pTab, bool pReNew);
    void RefreshBuzz();

    Tab CurrentTab() const { return m_CurTab; }
    const List<Ref<DailyTaskView>>& DailyTaskViews() const { return m_DailyTasksView; }
    const List<Ref<AchievementView>>& AchievementViews() const { return m_AchievementsView; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    void ApplyLock();
    void RefreshDailyTasks();
    void RefreshAchievements();
    void ShowList(Tab pTab);

    // Heard while the page's object lives, whether or not its per-frame switch is on.
    void OnPlayerLevelChanged(const PlayerLevelChangedEvent&);
    void OnNewDailyTasks(const NewDailyTasksEvent&);
    void OnDailyTaskFinished(const DailyTaskFinishedEvent&) { RefreshBuzz(); }
    void OnAchievementFinished(const AchievementFinishedEvent&) { RefreshBuzz(); }
    void OnClaimableDailyTask(const NotifyClaimableDailyTaskEvent&);
    void OnClaimableAchievement(const NotifyClaimableAchievementEvent&);

    Ref<SceneObject> m_LockMessage;
    Ref<CustomToggleTab> m_TabDailyTasks;
    Ref<CustomToggleTab> m_TabAchievements;
    Ref<ScrollView> m_ScrollRectDailyTasks;
    Ref<ScrollView> m_ScrollRectAchievements;
    /// Item 0 is the template.
    List<Ref<DailyTaskView>> m_DailyTasksView;
    List<Ref<AchievementView>> m_AchievementsView;
    Ref<SceneObject> m_BuzzDailyTask;
    Ref<SceneObject> m_BuzzAchievement;
    Tab m_CurTab = Tab::DailyTasks;
};

}  // namespace BW::UI
