/*
 * Checks daily tasks and achievements by raising task events and reading progress, claims and
 * notices back. Report sends one event; Complete sends a task's whole goal and claims it. A day's
 * list holds ordinary tasks and a summary that counts the claimed ones, and Today splits them by
 * task type. Daily tasks first appear at player level 2, so the tests reach it before they read
 * the list.
 */
#include "data/events/ProgressEvents.h"
#include "data/events/TaskEvents.h"
#include "data/tasks/TasksGroup.h"
#include "support/GameDataTest.h"

namespace BW {
namespace {

using namespace IDs;

class TasksTest : public GameDataTest {
protected:
    static TasksGroup& Tasks() { return Game().TasksGroup(); }
    static void Report(int type, int target, int value) {
        EventDispatcher::Raise(TaskReportedEvent(type, target, value));
    }

    // Filters the list anew at each call, so index 0 may be another task after a swap or a claim.
    static List<Ref<DailyTaskData>> Today(bool summary) {
        List<Ref<DailyTaskData>> tasks = Tasks().GetOpennedDailyTasks();
        tasks.RemoveIf(
            [=](const auto& task) { return (task->baseData.taskType == TASK_COMPLETE_DAILY_QUESTS) != summary; });
        return tasks;
    }

    // Raises exactly the goal's amount, which other tasks with the same type and target count too.
    // A failed ASSERT leaves this helper only, not the calling test.
    static void Complete(TaskData& task) {
        const TaskDefinition& goal = task.baseData;
        Report(goal.taskType, goal.sufficentTargetId, goal.sufficentNumber);
        ASSERT_TRUE(task.Claim());
    }
};

TEST_F(TasksTest, EveryDayHasSixTasksAndTheEasiestSummary) {
    const auto draws = Heard<NewDailyTasksEvent>();
    EventDispatcher::Raise(NewDayCheckinEvent{});
    // Below level 2 a new day draws nothing; reaching it makes the first draw.
    EXPECT_EQ(draws->Count(), 0);
    ReachLevel(2);
    EXPECT_EQ(draws->Count(), 1);

    for (int day = 0; day < 40; ++day) {
        Progress().SetVip3(day >= 20);
        EventDispatcher::Raise(NewDayCheckinEvent{});
        ASSERT_EQ(Today(true).Count(), 1);
        EXPECT_EQ(Today(true)[0]->baseData.difficult, 1);
        Tasks().ReNewDailyTask(Today(false)[0]);
        ASSERT_EQ(Today(false).Count(), 6);
        for (const Ref<DailyTaskData> task : Today(false)) {
            EXPECT_TRUE(task->CanDisplay() && !task->Finished() && task->GetCurProgress() == 0);
            EXPECT_FALSE(Progress().Vip2() && task->baseData.NotAvailableForVip2());
        }
        // Leaves a claimed task behind, so the next day's check for zero progress has something to
        // catch.
        Complete(*Today(false)[0]);
    }
}

TEST_F(TasksTest, TheSummaryCountsClaimedTasksAndGrowsHarder) {
    ReachLevel(2);
    for (const Ref<DailyTaskData> task : Today(false)) Complete(*task);
    Relaunch();

    int claims = 0;
    // Each harder summary takes over the count of 6, so it can be claimed at once; null after the
    // hardest ends the loop.
    for (Ref<DailyTaskData> summary = Today(true)[0]; summary; summary = Tasks().IncreaseDailyTaskDifficult(summary)) {
        EXPECT_EQ(summary->ProgressCounter().CurValue(), 6);
        EXPECT_TRUE(summary->Claim());
        EXPECT_FALSE(summary->Claim());
        ++claims;
    }
    EXPECT_GT(claims, 1);
    EXPECT_TRUE(Today(true)[0]->Finished() && Today(true)[0]->CanDisplay());
}

TEST_F(TasksTest, ThreeSwapsADay) {
    ReachLevel(2);
    for (int i = 0; i < 3; ++i) {
        const Ref<DailyTaskData> old = Today(false)[0];
        const Ref<DailyTaskData> fresh = Tasks().ReNewDailyTask(old);
        EXPECT_NE(fresh->baseData.group, old->baseData.group);
        EXPECT_FALSE(old->CanDisplay());
        // In the first round two swaps are left, so only the task's having been replaced can
        // refuse it.
        EXPECT_FALSE(Tasks().ReNewDailyTask(old)) << "it is no longer one of today's";
    }
    EXPECT_FALSE(Tasks().ReNewDailyTask(Today(false)[0]));
    // The second argument gets past the daily limit.
    EXPECT_TRUE(Tasks().ReNewDailyTask(Today(false)[0], true));
}

TEST_F(TasksTest, CountersHearOnlyTheirOwnTypeAndTarget) {
    RelaunchWithData("Data/DailyQuests", R"([
        {"id":1,"group":1,"taskType":2,"sufficentNumber":5},
        {"id":2,"group":2,"taskType":2,"sufficentNumber":9,"sufficentTargetId":5},
        {"id":3,"group":3,"taskType":8,"sufficentNumber":9,"sufficentTargetId":2,"description":"Spend {0} {1}"},
        {"id":12,"group":4,"taskType":10,"sufficentNumber":9,"sufficentTargetId":7}])");
    ReachLevel(2);
    const auto notices = Heard<NotifyClaimableDailyTaskEvent>();
    // Task 1 names no target and counts both reports: 5 + 2 = 7, beyond its goal of 5 but with one
    // notice only. Task 2 takes just the 2 aimed at target 5, and task 3 waits for another
    // currency than the one spent.
    Report(TASK_KILL_ENEMY, 0, 5);
    Report(TASK_KILL_ENEMY, 5, 2);
    Report(TASK_SPEND_CURRENCY, CURRENCY_G_COIN, 4);
    Report(TASK_DIE, 0, 1);

    EXPECT_EQ(Tasks().GetDailyTask(1)->GetCurProgressText(), "7/5");
    EXPECT_EQ(Tasks().GetDailyTask(2)->GetCurProgressText(), "2/9");
    EXPECT_EQ(Tasks().GetDailyTask(3)->GetCurProgressText(), "0/9");
    EXPECT_EQ(Tasks().GetDailyTask(3)->GetDescription(), "Spend 9 Gems");
    EXPECT_EQ(notices->Count(), 1);
    EXPECT_EQ(Tasks().GetClaimableDailyTask(), Tasks().GetDailyTask(1));
    EXPECT_FALSE(Tasks().ReNewDailyTask(Tasks().GetDailyTask(2))) << "no group is free";
    Game().Save(true);
    EXPECT_EQ(Stored("8.0.12.3.0"), "1");
}

TEST_F(TasksTest, AVipsAdvertTaskIsCompletedAtTheNextLoad) {
    const char* rows = R"([{"id":1,"group":1,"taskType":5,"sufficentNumber":3}])";
    RelaunchWithData("Data/DailyQuests", rows);
    ReachLevel(2);
    Progress().SetVip2(true);
    EXPECT_FALSE(Tasks().HasNotification());
    // The VIP flag brings no notification during the session; the load finds it and makes the task
    // claimable without a report.
    RelaunchWithData("Data/DailyQuests", rows);
    EXPECT_TRUE(Tasks().GetDailyTask(1)->CanClaim());
}

TEST_F(TasksTest, AnAchievementChainOpensOneStepAtATime) {
    RelaunchWithData("Data/Achievements", R"([
        {"id":1,"group":1,"taskType":4,"sufficentNumber":3,"rewardTypes":[1],"rewardIds":[2],"rewardValues":[15]},
        {"id":2,"group":1,"taskType":4,"sufficentNumber":4,"difficult":2,"nameLocalizedIdString":"LEVEL_UP_X"}])");
    ReachLevel(2);
    EXPECT_FALSE(Tasks().GetClaimableAchievement());
    // Level 4 meets both goals, yet the first step has to be claimed before the second opens.
    ReachLevel(4);
    EXPECT_EQ(Tasks().GetClaimableAchievement()->Claim()->Count(), 1);
    EXPECT_EQ(Currencies().TotalGem(), 15);

    const Ref<AchievementData> last = Tasks().GetLastestAchievement(1);
    EXPECT_THAT(last->baseData.GetName(), testing::EndsWith(" II"));
    EXPECT_TRUE(last->Claim());
    EXPECT_THAT(Tasks().GetOpennedAchievements(), testing::ElementsAre(last));
    EXPECT_FALSE(Tasks().HasNotification());

    Tasks().ResetAchievements();
    // The level still counts after the reset, so the first step is claimable straight away.
    EXPECT_EQ(Tasks().GetClaimableAchievement()->Id(), 1);
}

}  // namespace
}  // namespace BW
