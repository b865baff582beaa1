/*
 * Drives the free-reward ladder and the daily check-in panel by taps, and compares the screen with
 * the groups that hold the state and with the player's currencies. Both fixtures open their panel
 * on the root built by ShopScreenTest, whose calls push the rewards popup after a claim. That
 * popup has to be closed before the next tap, and after a restart the panel has to be opened anew,
 * because canvas and root are rebuilt. RunSeconds lets the screen catch up, while ComeBackAfter
 * stands for hours or days away.
 */
#include "data/definitions/DataCollection.h"
#include "data/economy/CheckinRewardsGroup.h"
#include "data/progress/ProgressGroup.h"
#include "data/shop/ShopItemsGroup.h"
#include "localization/LocalizationCommon.h"
#include "screens/home/ShopScreenTest.h"
#include "screens/home/rewards/PanelCheckin.h"
#include "screens/home/rewards/PanelFreeReward.h"
#include "ui/widgets/JustButton.h"

namespace BW {
namespace {

class PanelFreeRewardTest : public ShopScreenTest {
protected:
    static ShopItemsGroup& Shop() { return Game().ShopItemsGroup(); }

    Ref<UI::PanelFreeReward> OpenPanel() { return Open<UI::PanelFreeReward>("UI/Home/Rewards/PanelFreeReward"); }

    /// The claim button of rung i, counted from 1.
    static std::string Button(int rung) {
        // The first rung's object carries no number: rung 1 gives "Rung/BtnClaim", rung 2 gives
        // "Rung_2/BtnClaim".
        return Format("{0}/BtnClaim", rung == 1 ? "Rung" : Format("Rung_{0}", rung));
    }
};

TEST_F(PanelFreeRewardTest, RungsAreTakenInOrderOnceEachAndTheLadderReopensAfterTwelveHours) {
    LoadVideos();
    ReachLevel(3);
    OpenPanel();
    const int rungs = DataCollection::Instance().freeRewards.Count();
    // Ids must run 1, 2, 3 in list order, since the test uses one number both as the id and as the
    // rung's place on screen.
    for (int id = 1; id <= rungs; ++id) EXPECT_EQ(DataCollection::Instance().freeRewards[id - 1]->id, id);
    CheckScreen(m_Pilot, "PanelFreeReward");

    const int gold = Currencies().TotalGold();
    // The wait is as long as WatchVideo's, so a video wrongly started here would have had time to
    // end and pay.
    m_Pilot.Run("tap " + Button(2) + "\n wait 7");
    EXPECT_FALSE(Shop().ClaimedFreeReward(2)) << "a later rung waits for the one above it";
    CloseVideoEarly(Button(1));
    EXPECT_FALSE(Shop().ClaimedFreeReward(1));
    EXPECT_EQ(Currencies().TotalGold(), gold);

    WatchVideo(Button(1));
    EXPECT_TRUE(Shop().ClaimedFreeReward(1));
    EXPECT_GT(Currencies().TotalGold(), gold);
    // This also asserts that the claim brought up the rewards popup, which would otherwise lie
    // over the ladder.
    CloseRewards();
    EXPECT_FALSE(Pilot::IsVisible(Button(1))) << "a taken rung shows its tick";
    EXPECT_TRUE(Pilot::IsVisible("Rung/Finished"));
    const int afterFirst = Currencies().TotalGold();
    // The button is gone by now, so the group is asked directly: the refusal has to come from the
    // data and not just from the hidden button.
    EXPECT_FALSE(Shop().ClaimFreeReward(1)) << "nor can it be taken twice";
    EXPECT_EQ(Currencies().TotalGold(), afterFirst);

    // The tier that skips videos takes the rest at once.
    Progress().SetVip2(true);
    // The order has to be upwards, as a rung is refused while the one above it is still open. Half
    // a second is enough because no video plays.
    for (int id = 2; id <= rungs; ++id) {
        m_Pilot.Tap(Button(id));
        RunSeconds(0.5);
        CloseRewards();
    }
    // The seconds run since the last claim have already eaten into the 12 hours, so the text reads
    // 11h59m and not 12h.
    RunSeconds(1.1);
    EXPECT_FALSE(Pilot::IsVisible("Rungs"));
    EXPECT_TRUE(TextOf("ResetTime").starts_with("Free rewards will come back in\n 11h59m"));
    CheckScreen(m_Pilot, "PanelFreeRewardClosed");

    SaveAndRestart();
    EXPECT_TRUE(Shop().FreeRewardResetTimer().IsRunning());
    // The timer has been running since before the restart, so a full 12 hours away surely outlasts
    // what is left of it.
    ComeBackAfter(12 * kHour);
    OpenPanel();
    RunSeconds(1.1);
    EXPECT_TRUE(Pilot::IsVisible("Rungs"));
    // Starts as true so that the check for false proves that the call has written it.
    bool claimed = true;
    EXPECT_TRUE(Shop().ClaimableFreeReward(1, claimed));
    EXPECT_FALSE(claimed);
    EXPECT_TRUE(Pilot::IsVisible(Button(1)));
}

TEST_F(PanelFreeRewardTest, WithoutAVideoNothingIsTaken) {
    // LoadVideos is not called here, so the button finds no video to play and the press ends in a
    // toast.
    OpenPanel();
    m_Pilot.Tap(Button(1));
    RunSeconds(0.5);
    EXPECT_EQ(LastToast(), LocalizationCommon::Get(LocalizationCommon::ADS_NOT_AVAILABLE));
    EXPECT_FALSE(Shop().ClaimedFreeReward(1));
}

class PanelCheckinTest : public ShopScreenTest {
protected:
    static CheckinRewardsGroup& Checkin() { return Game().CheckinRewardsGroup(); }

    Ref<UI::PanelCheckin> OpenPanel() { return Open<UI::PanelCheckin>("UI/Home/Rewards/PanelCheckin"); }

    /// What the home root does on coming back: asks the server which day it is, before and after the timers have
    /// caught up with the time away.
    static void CheckInWithTheServer() {
        for (int visit = 0; visit < 2; ++visit) {
            Progress().Checkin();
            PassTime(2);
        }
    }

    /// Claims today's reward from the panel, which closes.
    void ClaimToday() {
        // The reference is kept so that the panel can still be asked, after the tap, whether it is
        // displayed.
        const Ref<UI::PanelCheckin> panel = OpenPanel();
        m_Pilot.Run("tap Window/Buttons/BtnClaim \n wait 0.5");
        EXPECT_FALSE(panel->Displayed());
        CloseRewards();
    }
};

TEST_F(PanelCheckinTest, TodaysRewardIsClaimedOnceAndEachNewDayBringsTheNext) {
    ReachLevel(2);
    CheckInWithTheServer();
    ASSERT_TRUE(Checkin().HasNewDailyReward());
    // The two groups are the two rounds of rewards; the end of this test expects the list to move
    // from the first to the second.
    for (const auto& day : DataCollection::Instance().checkinRewards) EXPECT_TRUE(day->group == 1 || day->group == 2);

    Ref<UI::PanelCheckin> panel = OpenPanel();
    EXPECT_TRUE(Pilot::IsVisible("Window/Buttons/BtnClaim"));
    EXPECT_FALSE(Pilot::IsVisible("Window/Close")) << "it cannot be left before claiming";
    EXPECT_EQ(TextOf("Day/Name"), "DAY 1");
    EXPECT_TRUE(Pilot::IsVisible("Day/Today"));
    EXPECT_FALSE(Pilot::IsVisible("Day/Checked"));
    EXPECT_FALSE(Pilot::IsVisible("Countdown")) << "nothing is to be waited for while today's reward is open";
    CheckScreen(m_Pilot, "PanelCheckin");

    const int gold = Currencies().TotalGold();
    m_Pilot.Run("tap Window/Buttons/BtnClaim \n wait 0.5");
    // The sum is that of day 1 in the reward data, and has to follow if that reward is changed.
    EXPECT_EQ(Currencies().TotalGold(), gold + 1500);
    EXPECT_FALSE(panel->Displayed());
    CloseRewards();

    panel = OpenPanel();
    EXPECT_FALSE(Pilot::IsVisible("Window/Buttons/BtnClaim"));
    EXPECT_TRUE(Pilot::IsVisible("Window/Close"));
    EXPECT_TRUE(Pilot::IsVisible("Day/Checked"));
    EXPECT_TRUE(Pilot::IsVisible("Day/Today")) << "today is the day just claimed";
    EXPECT_TRUE(TextOf("Countdown").starts_with("Available in: ")) << "the clock now counts to the next reward";
    EXPECT_FALSE(Checkin().ClaimTodayReward());
    EXPECT_EQ(Currencies().TotalGold(), gold + 1500);

    SaveAndRestart();
    EXPECT_TRUE(Checkin().TodayClaimed());
    EXPECT_EQ(Checkin().LastDayClaimed(), 1);

    // The rest of the first week, a day at a time; the day after it starts the second round.
    const int week = Checkin().GetDailyRewards().Count();
    for (int day = 2; day <= week; ++day) {
        // The rest of the current day plus a minute lands just past the change of day, whatever
        // the time is now: with 3600 seconds left, the player returns after 3660.
        ComeBackAfter(static_cast<double>(Progress().DayRemainSeconds()) + kMinute);
        CheckInWithTheServer();
        ASSERT_TRUE(Checkin().HasNewDailyReward()) << day;
        ClaimToday();
        EXPECT_EQ(Checkin().LastDayClaimed(), day);
    }
    ComeBackAfter(static_cast<double>(Progress().DayRemainSeconds()) + kMinute);
    CheckInWithTheServer();
    // The panel is opened without claiming, so that the first row of the new round is seen as
    // today's and still without its tick.
    OpenPanel();
    EXPECT_EQ(Checkin().GetDailyRewards()[0]->group, 2);
    EXPECT_TRUE(Pilot::IsVisible("Day/Today"));
    EXPECT_FALSE(Pilot::IsVisible("Day/Checked"));
}

}  // namespace
}  // namespace BW
