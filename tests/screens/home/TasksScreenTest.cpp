/*
 * Tests the tasks page with its daily tasks and achievements, and the banners that announce
 * claimable tasks. A test usually fills a task's counter directly, lets the page react for a
 * moment, taps the row's button and then compares the task, the currencies and the logged events.
 * Restarts check that a claim or a renewal is kept and not paid again. After a restart the canvas,
 * the popups and the callbacks must be built anew before the page can be shown, which RebuildRoot
 * does.
 */
#include "data/ids/IDs.h"
#include "data/tasks/TasksGroup.h"
#include "engine/scene/Templates.h"
#include "localization/LocalizationCommon.h"
#include "screens/home/ProgressionScreenTest.h"
#include "screens/home/equipment/ProgressionCalls.h"
#include "screens/home/tasks/AchievementView.h"
#include "screens/home/tasks/DailyTaskView.h"
#include "screens/home/tasks/ScreenTasks.h"
#include "screens/home/tasks/TaskNotificationManager.h"
#include "screens/home/tasks/TaskNotificationWidget.h"
#include "services/local/LocalAnalytics.h"
#include "ui/popups/HomeCalls.h"
#include "ui/popups/MessagePopup.h"
#include "ui/popups/PopupRewards.h"

namespace BW {
namespace {

class TasksScreenTest : public ProgressionScreenTest {
protected:
    static TasksGroup& Tasks() { return Game().TasksGroup(); }

    // Returns the first open task that is not the one for finishing the others, or null if there
    // is none. The choice follows the current list, so after a renewal a second call can give a
    // different task.
    static Ref<DailyTaskData> AnOrdinaryTask() {
        for (const Ref<DailyTaskData>& task : Tasks().GetOpennedDailyTasks()) {
            if (task->baseData.taskType != IDs::TASK_COMPLETE_DAILY_QUESTS) return task;
        }
        return nullptr;
    }

    // Sets the counter to its maximum in one step. That makes the task claimable but pays nothing;
    // the reward still needs a claim.
    static void Complete(TaskData& task) { task.ProgressCounter().SetCount(task.ProgressCounter().MaxValue()); }

    /// What the currency rewards of a task add up to, by currency.
    static OrderedMap<int, int> Holdings(const RewardList& rewards) {
        // Records the player's present balance in each currency that the rewards name; rewards of
        // other types are left out. Taken before a claim, it is the baseline: a balance of 100 and
        // a reward of 50 must later read 150.
        OrderedMap<int, int> held;
        for (const RewardInfo& reward : rewards) {
            if (reward.type == 1) held[reward.id] = Currencies().Value(reward.id);
        }
        return held;
    }

    /// After a restart: a new canvas and root, and the calls of this page on them.
    void RebuildRoot() {
        // The canvas has to exist first, because the root is then shown on it and the popups are
        // pushed onto that root.
        m_Canvas =
            Spawn(R"({"extends": ["UI/Styles/Canvases#Screen", "UI/Styles/Canvases#Backdrop"], "name": "Canvas"})");
        m_Root = Show<PanelController>(R"({"PanelController": {}, "RectTransform": {"anchor": "stretch"}})");
        m_MessagePopup = Templates::Load<UI::MessagePopup>("UI/Common/MessagePopup");
        m_PopupRewards = Templates::Load<UI::PopupRewards>("UI/Common/PopupRewards");
        // The page opens popups through these shared callbacks. They are set again here so that
        // they use the new root and popups, which they read through the fixture at the time of the
        // call.
        UI::ProgressionCalls& calls = UI::ProgressionCalls::Get();
        calls.showMessagePopup = [this](Shared<UI::MessagePopup::Message> message) {
            // The panel is pushed first and given its message second, as the message is set on the
            // panel that the push returns.
            m_Root->PushPanelToTop(m_MessagePopup)->InitMessage(std::move(message));
        };
        calls.showPopupRewards = [this](RewardList rewards) { m_Root->PushPanelToTop(m_PopupRewards)->Init(rewards); };
        // Toasts are collected as text, which is what LastToast reads in the tests.
        HomeCalls::Get().showWarningToast = [this](std::string text) { m_Toasts.push_back(std::move(text)); };
    }

    // Level 2 comes first because the page is locked below it. The page is also kept in m_Page,
    // which RowOf and PressRenew rely on.
    Ref<UI::ScreenTasks> OpenPage() {
        ReachLevel(2);
        return m_Page = ShowPage<UI::ScreenTasks>("UI/Home/Tasks/Page");
    }

    Ref<UI::DailyTaskView> RowOf(const Ref<DailyTaskData>& task) const {
        for (const Ref<UI::DailyTaskView>& row : m_Page->DailyTaskViews()) {
            // A row counts only while its object is active, so a result means that the task is on
            // show. If no such row exists the result is null.
            if (row->Owner().IsActive() && row->Data() == task) return row;
        }
        return nullptr;
    }

    void PressRenew(const Ref<DailyTaskData>& task) {
        // The row's own name leads the tap path, since the place of a task in the list can change.
        // The task must be on show, as a null row is not handled here.
        m_Pilot.Tap(RowOf(task)->Owner().Name() + "/Renew");
        RunSeconds(0.5);
    }

    Ref<UI::ScreenTasks> m_Page;
};

TEST_F(TasksScreenTest, ADailyTaskPaysOnceAndStaysClaimed) {
    OpenPage();
    const Ref<DailyTaskData> task = AnOrdinaryTask();
    ASSERT_TRUE(task);
    const RewardList rewards = task->GetRewardsInfo();
    const OrderedMap<int, int> before = Holdings(rewards);
    Complete(*task);
    RunSeconds(0.2);
    EXPECT_TRUE(Pilot::IsVisible("Daily/Dot"));

    // The task of finishing the others heads the list, with no way to swap it; the claimable one follows.
    const Ref<SceneObject> list = RowOf(task)->Owner().Parent();
    const Ref<UI::DailyTaskView> head = list->Child(0).GetComponent<UI::DailyTaskView>();
    EXPECT_EQ(head->Data()->baseData.taskType, IDs::TASK_COMPLETE_DAILY_QUESTS);
    EXPECT_FALSE(head->BtnGetNewTask()->Owner().IsActive());
    CheckScreen(m_Pilot, "ScreenTasksDaily");

    m_Pilot.Tap(RowOf(task)->Owner().Name() + "/Claim");
    RunSeconds(1);
    EXPECT_TRUE(task->Finished());
    EXPECT_TRUE(m_PopupRewards->Displayed());
    EXPECT_EQ(LocalAnalytics::Events("claim_daily_task").Count(), 1);
    for (const RewardInfo& reward : rewards) {
        // An exact sum shows that the claim paid once. With 100 held and 50 promised, 150 passes
        // and 200 fails.
        if (reward.type == 1) EXPECT_EQ(Currencies().Value(reward.id), before.At(reward.id) + reward.value);
    }
    // The claimed task keeps its row and loses only the button; RowOf would find nothing if the
    // row had gone.
    EXPECT_FALSE(RowOf(task)->BtnClaim()->Owner().IsActive());

    // The id is what carries over the restart: the task is found again by it in the reloaded game.
    const int id = task->Id();
    SaveAndRestart();
    const Ref<DailyTaskData> again = Tasks().GetDailyTask(id);
    EXPECT_TRUE(again->Finished());
    EXPECT_FALSE(again->Claim()) << "claimed once, it gives nothing more";
    // Repeats the check of the balances after the refused claim, so neither the restart nor that
    // claim may have added anything.
    for (const RewardInfo& reward : rewards) {
        if (reward.type == 1) EXPECT_EQ(Currencies().Value(reward.id), before.At(reward.id) + reward.value);
    }
}

TEST_F(TasksScreenTest, ARenewalSwapsTheTaskUntilTheDaysChancesAreSpent) {
    OpenPage();
    const Ref<DailyTaskData> old = AnOrdinaryTask();
    // Taken before the renewal, because afterwards no row shows the old task and RowOf could not
    // find it.
    const Ref<UI::DailyTaskView> row = RowOf(old);
    PressRenew(old);
    ASSERT_TRUE(m_MessagePopup->Displayed());
    // The question has to contain the number of chances left, which is 3 before the first renewal
    // and 2 after it.
    EXPECT_NE(TextOf("Window/Body/Content").find('3'), std::string::npos) << TextOf("Window/Body/Content");
    m_Pilot.Tap("BtnYes");
    RunSeconds(1);
    EXPECT_EQ(Tasks().RenewDailyTaskTicket(), 2);
    EXPECT_EQ(LocalAnalytics::Events("renew_daily_task").Count(), 1);
    const List<Ref<DailyTaskData>> today = Tasks().GetOpennedDailyTasks();
    EXPECT_FALSE(today.Contains(old));
    ASSERT_NE(row->Data(), old) << "the row shows the new task";
    EXPECT_TRUE(today.Contains(row->Data()));
    // The replacement comes from a different group than the task it replaces.
    EXPECT_NE(row->Data()->baseData.group, old->baseData.group);

    const int renewedId = row->Data()->Id();
    SaveAndRestart();
    EXPECT_EQ(Tasks().RenewDailyTaskTicket(), 2);
    // An active counter after the restart shows that the swapped-in task is still one of the day's
    // tasks.
    EXPECT_TRUE(Tasks().GetDailyTask(renewedId)->ProgressCounter().IsActive());

    // With the day's chances spent, the button says so and swaps nothing.
    RebuildRoot();
    OpenPage();
    // Two renewals made directly in the data take the chances from 2 to 0. The task is fetched
    // afresh for the second, since the first one has just been swapped out.
    Tasks().ReNewDailyTask(AnOrdinaryTask());
    Tasks().ReNewDailyTask(AnOrdinaryTask());
    ASSERT_EQ(Tasks().RenewDailyTaskTicket(), 0);
    // The page did not make those two swaps itself, so its rows are refreshed before one of them
    // is looked up by task.
    m_Page->Refresh(UI::ScreenTasks::Tab::DailyTasks, true);
    RunSeconds(0.2);
    const Ref<DailyTaskData> kept = AnOrdinaryTask();
    PressRenew(kept);
    EXPECT_EQ(LastToast(), LocalizationCommon::Get(LocalizationCommon::USED_ALL_CHANCES));
    // With no chance left the press ends in the toast, and the confirming popup must not open at
    // all.
    EXPECT_FALSE(m_MessagePopup->Displayed());
    EXPECT_EQ(RowOf(kept)->Data(), kept);
}

TEST_F(TasksScreenTest, WithNoGroupLeftARenewalKeepsTheTask) {
    // One group of finishing the others, and six that are all dealt: none is left to swap for.
    std::string rows =
        R"([{"id": 1, "group": 1, "difficult": 1, "taskType": 6, "sufficentNumber": 2, "rewardTypes": [1],
                           "rewardIds": [2], "rewardValues": [10], "name": "A Good Day", "description": "Complete {0}"})";
    for (int group = 2; group <= 7; ++group) {
        // Format puts the group number into {0} and turns doubled braces into single ones. For
        // group 2 the row gets id 2 and group 2, while the description keeps a literal {0} for the
        // game to fill. The first row above is not formatted, so its {0} is written plainly.
        rows += Format(R"(, {{"id": {0}, "group": {0}, "difficult": 1, "taskType": 2, "sufficentNumber": 5,
                          "rewardTypes": [1], "rewardIds": [1], "rewardValues": [50], "name": "Destroyer",
                          "description": "Destroy {{0}} robots"}})",
                       group);
    }
    // The closing bracket completes the JSON array only here, after the loop has added its rows.
    // The relaunch starts the game on this data, so the root is rebuilt before the page opens.
    RelaunchWithData("Data/DailyQuests", rows + "]");
    RebuildRoot();
    OpenPage();
    const Ref<DailyTaskData> task = AnOrdinaryTask();
    ASSERT_TRUE(task);
    PressRenew(task);
    // The question is still asked and answered with yes; the renewal fails only afterwards, and
    // must then cost nothing.
    m_Pilot.Tap("BtnYes");
    RunSeconds(1);
    EXPECT_EQ(RowOf(task)->Data(), task) << "the row keeps its task";
    EXPECT_TRUE(task->ProgressCounter().IsActive());
    EXPECT_EQ(Tasks().RenewDailyTaskTicket(), 3) << "no chance spent";
    EXPECT_TRUE(LocalAnalytics::Events("renew_daily_task").empty());
}

TEST_F(TasksScreenTest, AnAchievementPaysOnceAndShowsTheNextStep) {
    OpenPage();
    const Ref<AchievementData> first = Tasks().GetOpennedAchievements()[0];
    const RewardList rewards = first->GetRewardsInfo();
    const OrderedMap<int, int> before = Holdings(rewards);
    Complete(*first);
    RunSeconds(0.2);
    EXPECT_TRUE(Pilot::IsVisible("Achievements/Dot"));
    m_Pilot.Tap("Tabs/Achievements");
    RunSeconds(0.5);
    EXPECT_EQ(m_Page->CurrentTab(), UI::ScreenTasks::Tab::Achievements);
    CheckScreen(m_Pilot, "ScreenTasksAchievements");
    // Taps the first row of the list, where the completed achievement is expected to stand.
    m_Pilot.Tap("AchievementList/Content/Row/Claim");
    RunSeconds(1);
    EXPECT_TRUE(first->Finished());
    EXPECT_EQ(LocalAnalytics::Events("claim_achievement").Count(), 1);
    for (const RewardInfo& reward : rewards) {
        if (reward.type == 1) EXPECT_EQ(Currencies().Value(reward.id), before.At(reward.id) + reward.value);
    }
    // The next step belongs to the same group. It must be a different achievement, and the page
    // must already show it without being opened again.
    const Ref<AchievementData> next = Tasks().GetLastestAchievement(first->baseData.group);
    EXPECT_NE(next, first);
    EXPECT_TRUE(std::ranges::any_of(m_Page->AchievementViews(),
                                    [&](const Ref<UI::AchievementView>& row) { return row->Data() == next; }));

    const int id = first->Id();
    SaveAndRestart();
    const List<Ref<AchievementData>> open = Tasks().GetOpennedAchievements();
    // A claimed step must not return to the open list when the save is loaded.
    EXPECT_FALSE(std::ranges::any_of(open, [&](const Ref<AchievementData>& step) { return step->Id() == id; }));
    for (const RewardInfo& reward : rewards) {
        if (reward.type == 1) EXPECT_EQ(Currencies().Value(reward.id), before.At(reward.id) + reward.value);
    }
}

TEST_F(TasksScreenTest, BelowLevelTwoThePageIsLockedAndFillsOnTheLevelUp) {
    // Shown without OpenPage, which would raise the level and so lift the lock that is tested
    // here.
    m_Page = ShowPage<UI::ScreenTasks>("UI/Home/Tasks/Page");
    EXPECT_TRUE(Pilot::IsVisible("LockMessage"));
    // Counts active rows only, because the page can hold row objects that are not on show.
    auto shown = [this] {
        return std::ranges::count_if(m_Page->DailyTaskViews(), [](const auto& row) { return row->Owner().IsActive(); });
    };
    EXPECT_EQ(shown(), 0);
    ReachLevel(2);
    RunSeconds(0.2);
    EXPECT_EQ(shown(), TasksGroup::MAX_DAILY_TASKS + 1) << "filled at once";
    // The level-up fills the rows by itself, but the lock message goes only after this call.
    m_Page->Stage();
    RunSeconds(0.2);
    EXPECT_FALSE(Pilot::IsVisible("LockMessage")) << "lifted at the next commit";
}

TEST_F(TasksScreenTest, ClaimableTasksAreAnnouncedOneAfterAnother) {
    ReachLevel(2);
    // The manager is shown before the tasks are completed, so that it is there to announce them.
    const Ref<UI::TaskNotificationManager> manager = Show<UI::TaskNotificationManager>("UI/Home/Tasks/Notifications");
    RunSeconds(0.1);
    const List<Ref<DailyTaskData>> tasks = Tasks().GetOpennedDailyTasks();
    auto showing = [&] {
        return std::ranges::count_if(manager->Banners(), [](const auto& banner) { return banner->Owner().IsActive(); });
    };
    // Two tasks become claimable at the same moment, which forces a queue: one banner at 0 s,
    // still one at 0.1 s, and two by 0.3 s.
    Complete(*tasks[1]);
    Complete(*tasks[2]);
    EXPECT_EQ(showing(), 1) << "the first at once";
    RunSeconds(0.1);
    EXPECT_EQ(showing(), 1);
    RunSeconds(0.2);
    EXPECT_EQ(showing(), 2) << "the second 0.2 s later, in a banner of its own";
    CheckScreen(m_Pilot, "TaskBanners");
    // The second banner starts at about 0.2 s and stays 3 s, so both are gone by 3.2 s; this wait
    // runs to 4.3 s.
    RunSeconds(4);
    EXPECT_EQ(showing(), 0) << "each leaves after its 3 s";
    EXPECT_EQ(manager->QueuedCount(), 0);
}

}  // namespace
}  // namespace BW
