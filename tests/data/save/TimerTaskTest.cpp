/*
 * Checks that countdowns follow the time that really passed when the device clock jumps, a frame
 * is very long, the time service is down or the game restarts. Each test starts a timer, moves
 * time on, then reads the remainder or the reports.
 */
#include "data/save/DataSaverContainer.h"
#include "data/timers/TimeCounterData.h"
#include "data/timers/TimerTaskManager.h"
#include "engine/Runtime.h"
#include "engine/platform/Clock.h"
#include "support/GameDataTest.h"

namespace BW {
namespace {

using TimerTaskTest = GameDataTest;

TEST_F(TimerTaskTest, TheServersClockDecidesWhateverTheDeviceSays) {
    TimerTask timer(1);
    timer.Start(600);
    // A day is 86400 seconds, so a timer that followed the device clock would be long finished.
    Clock::SetUtcNow(Clock::UtcNow().AddDays(1));
    PassTime(10);
    EXPECT_EQ(timer.RemainSeconds(), 590);
}

TEST_F(TimerTaskTest, ALongFrameCountsOnceHoweverManyTicksFollowIt) {
    // Puts the boot clock's seconds out of step with the server's.
    Relaunch({.seconds = 0.5});
    TimerTask timer(1);
    timer.Start(20000);
    Runtime::Step(10000);
    RunSeconds(30);
    // 20000 - 10000 - 30 = 9970; counting the long step again on a later tick would fall far below
    // that.
    EXPECT_NEAR(timer.RemainSeconds(), 9970, 1);
}

TEST_F(TimerTaskTest, OfflineTheBootClockCountsUntilTheServerIsReached) {
    // The service goes down before the relaunch, so the new session starts without the server's
    // time.
    SetTimeServiceUp(false);
    Relaunch();
    TimerTask timer(1);
    timer.Start(600);
    PassTime(100);
    ASSERT_FALSE(TimerTaskManager::Instance().TimeServerFetched());
    EXPECT_EQ(timer.RemainSeconds(), 500);

    SetTimeServiceUp(true);
    PassTime(100);
    EXPECT_TRUE(TimerTaskManager::Instance().TimeServerFetched());
    EXPECT_NEAR(timer.RemainSeconds(), 400, 1);
}

TEST_F(TimerTaskTest, ItReportsHowFarItOverranAndIgnoresChangesOnceStopped) {
    List<std::int64_t> reports;
    TimerTask timer(1);
    timer.SetOnComplete([&](TimerTask&, std::int64_t left) { reports.push_back(left); });
    timer.Start(10);
    timer.AddSeconds(5);
    timer.PassSeconds(20);
    // The timer ended at 10 + 5 - 20 = -5. Were this change accepted, the 60 seconds below would
    // bring a second report.
    timer.SetRemainSeconds(50);
    PassTime(60);
    EXPECT_THAT(reports, testing::ElementsAre(-5));
    EXPECT_EQ(timer.TaskDurationSeconds(), 10);
}

TEST_F(TimerTaskTest, ATimeCounterRunsOnFromItsSavedStart) {
    {
        TimeCounterData counter(99);
        counter.Load("", "game");
        EXPECT_FALSE(counter.IsRunning());
        counter.Start(100);
        counter.Save();
    }
    Relaunch({.seconds = 60});

    int reports = 0;
    TimeCounterData counter(99);
    counter.SetListener([&](double) { ++reports; });
    counter.Load("", "game");
    PassTime(35);
    // 100 - 60 - 35 leaves 5, so the time spent in the relaunch counts too.
    EXPECT_NEAR(counter.GetRemainSeconds(), 5, 1.5);
    EXPECT_EQ(reports, 0);
    PassTime(10);
    EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace BW
