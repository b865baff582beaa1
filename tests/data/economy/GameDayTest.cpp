/*
 * Follows what waits on the clock, namely check-ins, free chests, task renewals, time gifts and
 * stamina, through absences, reboots, lost time service and midnight. The fixture starts two hours
 * before midnight; UseUpTheDay then spends what a day offers, so that ExpectNewDay can tell a
 * fresh day from the old one. Elapsed time and the change of day are checked separately, because
 * stamina and gifts move on offline while the new day waits for the server.
 */
#include "data/economy/CheckinRewardsGroup.h"
#include "data/economy/TimeGiftsGroup.h"
#include "data/events/TaskEvents.h"
#include "data/shop/ShopItemsGroup.h"
#include "data/tasks/TasksGroup.h"
#include "engine/Runtime.h"
#include "engine/platform/Clock.h"
#include "support/GameDataTest.h"

namespace BW {
namespace {

/// Everything that waits on the clock, from ten in the evening on.
class GameDayTest : public GameDataTest {
protected:
    // The clock is set before the relaunch, so the session starts at the chosen hour. The short
    // run and the visit home use about 2.4 seconds, which the midnight test has to allow for.
    GameDayTest() {
        Clock::SetUtcNow(DateTime(2025, 3, 5, 22, 0, 0));
        Relaunch();
        ReachLevel(2);
        RunSeconds(0.4f);
        ComeHome();
    }

    static CheckinRewardsGroup& Checkin() { return Game().CheckinRewardsGroup(); }
    static ChestData& Chest() { return *Game().ShopItemsGroup().GetChest(IDs::CHEST_NORMAL); }

    /// As the home screen does, before the timers have had their first tick.
    static void ComeHome() {
        Progress().Checkin();
        Game().ShopItemsGroup().CheckIn();
        PassTime(2);
    }

    // Leaves every timer in a state that a new day or passing time visibly changes: nothing to
    // claim, no free chest, two of three renewal tickets, a gift of 7200 seconds just started and
    // no stamina. A failed ASSERT leaves this helper but not the test that called it.
    static void UseUpTheDay() {
        ASSERT_TRUE(Checkin().ClaimTodayReward());
        while (Chest().IsFree()) Chest().BuyIn(true);
        TasksGroup& tasks = Game().TasksGroup();
        ASSERT_TRUE(tasks.ReNewDailyTask(tasks.GetOpennedDailyTasks().back()));
        Game().TimeChestsGroup().ActiveRandomTimeGift(100, 1);
        Currencies().SetStamina(0);
    }

    // Checks all daily things together, so a day that starts for one group but not for another
    // fails.
    static void ExpectNewDay(bool newDay) {
        EXPECT_EQ(Progress().CheckinCount(), newDay ? 2 : 1);
        EXPECT_EQ(Checkin().HasNewDailyReward(), newDay);
        EXPECT_EQ(Chest().IsFree(), newDay);
        EXPECT_EQ(Game().TasksGroup().RenewDailyTaskTicket(), newDay ? 3 : 2);
    }
};

// An absence and what it should lead to. chestSeconds is the time left on the gift, and 0 means
// that it can be opened.
struct Absence {
    const char* name;
    double seconds;
    bool reboot;
    bool newDay;
    int stamina;
    float chestSeconds;
};

class AbsenceTest : public GameDayTest, public testing::WithParamInterface<Absence> {};

TEST_P(AbsenceTest, EveryTimerCatchesUp) {
    const Absence& absence = GetParam();
    UseUpTheDay();
    Relaunch({absence.seconds, absence.reboot});
    const auto draws = Heard<NewDailyTasksEvent>();
    ComeHome();
    // The second visit shows that coming home twice on one day draws no second set of tasks and
    // counts no second check-in.
    ComeHome();

    ExpectNewDay(absence.newDay);
    EXPECT_EQ(draws->Count(), absence.newDay ? 1 : 0);
    EXPECT_EQ(Currencies().TotalStamina(), absence.stamina);
    EXPECT_NEAR(Game().TimeChestsGroup().RemainSeconds(), absence.chestSeconds, 1);
    EXPECT_EQ(Game().TimeChestsGroup().GetActiveTimeGifts()[0]->available, absence.chestSeconds == 0);
}

// Stamina returns one point per 600 seconds: 2100 seconds give 3 and three hours give 18, while
// nine hours would give 54 and stop at 25. The gift loses the absence plus 4 seconds for the two
// visits home: 7200 - 2100 - 4 = 5096. Three hours from ten in the evening pass midnight, so that
// row expects a new day. A whole year still counts as one.
INSTANTIATE_TEST_SUITE_P(, AbsenceTest,
                         testing::Values(Absence{"Restart", 0, false, false, 0, 7196},
                                         Absence{"Break", 2100, false, false, 3, 5096},
                                         Absence{"BreakWithReboot", 2100, true, false, 3, 5096},
                                         Absence{"ShortNight", 3 * 3600, false, true, 18, 0},
                                         Absence{"NightWithReboot", 9 * 3600, true, true, 25, 0},
                                         Absence{"Year", 365 * 86400, true, true, 25, 0}),
                         [](const auto& test) { return test.param.name; });

TEST_F(GameDayTest, OfflineTheTimersRunButTheNewDayWaitsForTheServer) {
    UseUpTheDay();
    SetTimeServiceUp(false);
    // Three hours lead past midnight and bring 18 stamina, yet without the server the check-in
    // stays on the old day.
    Relaunch({.seconds = 3 * kHour});
    ComeHome();
    EXPECT_EQ(Currencies().TotalStamina(), 18);
    EXPECT_EQ(Progress().CheckinCount(), 1);
    EXPECT_FALSE(Checkin().HasNewDailyReward());

    SetTimeServiceUp(true);
    PassTime(5);
    // The day turns during play as soon as the server answers, without another visit home.
    ExpectNewDay(true);
}

TEST_F(GameDayTest, AnOfflineRebootCountsOnlyItsOwnTimeUntilTheServerTellsTheRest) {
    UseUpTheDay();
    SetTimeServiceUp(false);
    Relaunch({.seconds = kHour, .reboot = true});
    ComeHome();
    // After a reboot without the server the hour away cannot be measured. About 62 seconds are
    // credited, two of them from the visit home, so the countdown for the first point is still
    // running.
    EXPECT_NEAR(Currencies().StaminaRegenCountdown(), 600 - 62, 1);

    SetTimeServiceUp(true);
    PassTime(5);
    // The server now supplies the missing hour: 3600 / 600 = 6 points.
    EXPECT_EQ(Currencies().TotalStamina(), 6);
}

TEST_F(GameDayTest, MidnightDuringPlayStartsExactlyOneDay) {
    UseUpTheDay();
    // With the 2.4 seconds of the setup this stops about 7.6 seconds before midnight. Seven more
    // stay short of it and the next two cross it.
    Runtime::Step(2 * kHour - 10);
    RunSeconds(7);
    ExpectNewDay(false);
    RunSeconds(2);
    ExpectNewDay(true);
    // Coming home after the day has already turned must not count it a second time.
    ComeHome();
    ExpectNewDay(true);
}

TEST_F(GameDayTest, TheFirstRoundOfCheckinsComesOnceAndTheSecondForEver) {
    const int days = Checkin().GetDailyRewards().Count();
    // One full round per entry: the rows of group 1 are used up after the first, and those of
    // group 2 repeat from then on, with the claimed day starting at 1 again.
    for (const int group : {1, 2, 2}) {
        for (int day = 1; day <= days; ++day) {
            ASSERT_TRUE(Checkin().ClaimTodayReward());
            EXPECT_FALSE(Checkin().ClaimTodayReward());
            EXPECT_EQ(Checkin().LastDayClaimed(), day);
            EXPECT_EQ(Checkin().GetDailyRewards()[0]->group, group);
            // Days that are missed skip no row.
            Runtime::Step(day * 24 * kHour);
        }
    }
    EXPECT_TRUE(Progress().Passed2Days());
}

}  // namespace
}  // namespace BW
