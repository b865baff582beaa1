/*
 * Checks four kinds of timer: one advanced by hand, one that takes its time from frames, a wait
 * that runs by itself, and counters processed in batches. The checks centre on when each one ends,
 * how often its callback runs and what state it is left in.
 */
#include "framework/timers/CustomWait.h"
#include "framework/timers/MiscTimerJob.h"
#include "framework/timers/TimeCounterJobSystem.h"
#include "support/EngineTest.h"

namespace Orvik {
namespace {

using testing::ElementsAre;

using TimersTest = EngineTest;

TEST_F(TimersTest, ATimerEndsOnlyPastItsTarget) {
    int calls = 0;
    MiscTimer timer;
    timer.onFinished = [&] { ++calls; };
    timer.Start(0);
    EXPECT_FALSE(timer.IsRunning());

    timer.Start(1);
    // Reaching the target exactly is not enough: at 1 of 1 the timer still runs. The next half
    // second passes it, and the update after that does not call back again.
    timer.Update(1);
    EXPECT_TRUE(timer.IsRunning());
    timer.Update(0.5f);
    timer.Update(0.5f);
    EXPECT_EQ(timer.RemainTime(), 0);
    EXPECT_EQ(calls, 1);

    timer.Stop();
    EXPECT_EQ(timer.RemainTime(), 1);
    // A restart from inside the callback must survive Finish, so the remaining time is the new 2.
    timer.onFinished = [&] { timer.Start(2); };
    timer.Finish();
    EXPECT_EQ(timer.RemainTime(), 2);
}

TEST_F(TimersTest, TheJobTimerCountsFramesWhateverItIsTold) {
    MiscTimerJob timer;
    timer.Init();
    timer.Start(0.04f);
    RunFrames();
    int updates = 0;
    // If the 99 were used, a single update would pass 0.04; frame time needs three.
    for (; timer.IsRunning(); ++updates) timer.Update(99);
    EXPECT_EQ(updates, 3);
}

TEST_F(TimersTest, ACustomWaitCompletesOrBreaks) {
    int completed = 0;
    CustomWait wait;
    wait.waitTime = 2;
    // The offset counts as time already served: after half a second, progress is (1 + 0.5) / 2 =
    // 0.75.
    wait.offsetTime = 1;
    wait.onComplete = [&] { ++completed; };
    wait.Run();
    RunSeconds(0.5f);
    EXPECT_NEAR(wait.GetProgress(), 0.75f, 0.02f);
    RunSeconds(0.6f);
    EXPECT_EQ(completed, 1);

    // The condition already holds when the wait starts, so it stops at once and completion is
    // skipped.
    wait.breakCondition = [] { return true; };
    wait.Run();
    EXPECT_FALSE(wait.IsRunning());
    RunSeconds(2);
    EXPECT_EQ(completed, 1);
}

TEST_F(TimersTest, BatchedCountersLoopFinishAndGiveTheirIdsBack) {
    TimeCounterJobSystem& system = TimeCounterJobSystem::Instance();
    List<int> finished;
    const auto note = [&](int id, float, bool) { finished.push_back(id); };
    system.Register(1, 0.5f, true, note);
    EXPECT_EQ(system.Register(0.5f, false, note), 2);
    system.Register(8, 99, false, note);
    system.Register(9, 0.5f, false, note);
    system.Stop(9);
    for (int step = 0; step < 2; ++step) {
        // Schedule advances the counters and Collect delivers the results, so they belong in this
        // order. One second covers the looping 0.5 twice, but it reports once per step.
        system.Schedule(1);
        system.Collect();
        system.Finish(8);
    }
    // In the first step 2 reports before 1, then 8 is finished by hand. Finishing 8 again does
    // nothing, and the stopped 9 never reports.
    EXPECT_THAT(finished, ElementsAre(2, 1, 8, 1));
    EXPECT_EQ(system.Register(1, false, note), 8);
}

}  // namespace
}  // namespace Orvik
