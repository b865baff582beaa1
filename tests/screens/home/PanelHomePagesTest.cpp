/*
 * Plays through the home scene as a player does: each test shapes a save, goes home, presses the
 * keys of the pages and popups, and compares currencies, claimed rewards and what is visible.
 * GoHome runs the preparing function before it saves and restarts, so whatever that function sets
 * comes back from the save. Whether the day's check-in pops up is fixed by m_CheckinDue, which has
 * to be set before GoHome reads it. Inside a test the steps share one game and build on the
 * balances and open popups that the earlier ones left.
 */
#include "data/campaign/MapsGroup.h"
#include "data/economy/TimeGiftsGroup.h"
#include "data/progress/ProgressGroup.h"
#include "data/progress/TutorialsGroup.h"
#include "data/tasks/TasksGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Assets.h"
#include "engine/scene/Scenes.h"
#include "localization/LocalizationCommon.h"
#include "screens/home/HomeTest.h"
#include "screens/home/areas/PanelAreaRewards.h"
#include "screens/home/campaign/ScreenCampaign.h"
#include "screens/tutorials/TutorialsManager.h"
#include "services/local/LocalAnalytics.h"
#include "support/ScreenTest.h"
#include "ui/scroll/HorizontalSnapScrollView.h"
#include "ui/scroll/MainMenuScrollItem.h"

namespace BW {
namespace {

/// The pages and popups that the home root wires in, reached from their own buttons.
class PanelHomePagesScenario : public HomeTest {
protected:
    // The time server answers by default here, so the check-in popup comes up by itself. Tests
    // that would find it in their way turn this off before GoHome.
    PanelHomePagesScenario() { m_CheckinDue = true; }

    static TimeGiftsGroup& Gifts() { return Game().TimeChestsGroup(); }

    /// Wins a map in normal mode, with every area cleared.
    static void Win(int mapId) {
        MapData& map = *Game().MapsGroup().GetMap(mapId);
        const auto areas = map.GetAreas(false);
        // Areas and waves are counted from 0, so the last of each is its count less one.
        map.SaveRecord(areas.Count() - 1, areas.back()->definition->totalWaves - 1, 0, false, 60, Stylist::Type::C, 0);
    }

    /// A player who has won the first two maps, with one time chest waiting and no lesson due.
    static void Veteran() {
        // GoHome leaves this lesson undone. With two maps won it would take over the home screen,
        // so it is finished here.
        Game().TutorialsGroup().Finish(TutorialId::Home_UpgradeSkill);
        ReachLevelQuietly(3);
        Win(1);
        Win(2);
        ASSERT_TRUE(Gifts().ActiveRandomTimeGift(100, 2));
    }

    /// Whether a home popup, known by its object's name, is on the screen.
    static bool PopupShows(std::string_view name) { return Pilot::IsVisible(name); }

    // The time after the tap lets a popup finish opening or closing before the next check or tap.
    void Press(std::string_view control, double seconds = 1) {
        m_Pilot.Tap(std::string(control));
        RunSeconds(seconds);
    }

    void CloseRewards() {
        ASSERT_TRUE(PopupShows("PopupRewards"));
        Press("PopupRewards/BtnClaim");
    }

    /// Gold and gems together.
    static int Purse() { return Currencies().TotalGold() + Currencies().TotalGem(); }

    static int ClaimedAreas(int mapId) {
        const auto areas = Game().MapsGroup().GetMap(mapId)->GetAreasHaveRewards(false);
        // Counts in normal mode, the same one in which Win clears a map.
        return static_cast<int>(
            std::ranges::count_if(areas, [](const Ref<AreaData>& area) { return area->Claimed(); }));
    }

    static const Ref<MainMenuScrollItem>& Page(UI::PanelHome::Tab tab) {
        // The pages lie in the pager in the order of the Tab values, so a tab's number is also its
        // index here.
        return Home().SnapScrollView()->Items()[static_cast<int>(tab)];
    }
};

// One long visit in which each reward is claimed and then tried again, to show that the second
// attempt pays nothing. The order matters: a popup left open would cover the key that the next
// step presses.
TEST_F(PanelHomePagesScenario, EachCampaignKeyOpensItsPanelAndEachRewardPaysOnce) {
    GoHome(Veteran);

    // Today's check-in comes by itself, and cannot be left before it is claimed.
    ASSERT_TRUE(RunUntil([] { return PopupShows("PanelCheckin"); }, 5));
    RunSeconds(1);
    EXPECT_FALSE(Pilot::IsVisible("PanelCheckin/Window/Close"));
    CheckScreen(m_Pilot, "Home-Checkin");
    // Read before the claim, and used again after the calendar has been reopened, so a second
    // payment of the 1500 would show there too.
    const int gold = Currencies().TotalGold();
    Press("PanelCheckin/Window/Buttons/BtnClaim");
    EXPECT_EQ(Currencies().TotalGold(), gold + 1500);
    CloseRewards();
    EXPECT_FALSE(PopupShows("PanelCheckin"));
    Press("ScreenCampaign/DailyRewards");
    EXPECT_TRUE(PopupShows("PanelCheckin"));
    EXPECT_FALSE(Pilot::IsVisible("PanelCheckin/Window/Buttons/BtnClaim")) << "claimed for today";
    m_Pilot.Back();
    RunSeconds(1);
    EXPECT_TRUE(Shows(LocalizationCommon::Get(LocalizationCommon::QUIT_QUESTION))) << "one popup open";
    m_Pilot.Back();
    RunSeconds(1);
    EXPECT_FALSE(Shows(LocalizationCommon::Get(LocalizationCommon::QUIT_QUESTION))) << "two open: the upper closes";
    Press("PanelCheckin/Window/Close");
    EXPECT_FALSE(PopupShows("PanelCheckin"));
    EXPECT_EQ(Currencies().TotalGold(), gold + 1500);

    // The waiting chest opens for free once its two hours are up, and then its slot is empty.
    EXPECT_TRUE(Pilot::IsVisible("TimeChests/Slot/Icon"));
    // Moves the clock just past the chest's two hours. The wait after it gives the countdown label
    // time to change to its open text.
    m_Pilot.Run("skip 2.01");
    RunSeconds(1.5);
    EXPECT_EQ(TextOf("TimeChests/Slot/Countdown"), LocalizationCommon::Get(LocalizationCommon::OPEN));
    Press("TimeChests/Slot");
    ASSERT_TRUE(PopupShows("PopupTimeChest"));
    CheckScreen(m_Pilot, "Home-PopupTimeChest");
    const int beforeChest = Currencies().TotalGold() + Currencies().TotalGem();
    Press("PopupTimeChest/Window/Buttons/BtnClaim");
    EXPECT_GT(Currencies().TotalGold() + Currencies().TotalGem(), beforeChest);
    CloseRewards();
    EXPECT_TRUE(Gifts().GetActiveTimeGifts().empty());
    EXPECT_FALSE(Pilot::IsVisible("TimeChests/Slot/Icon"));
    Press("TimeChests/Slot");
    EXPECT_FALSE(PopupShows("PopupTimeChest")) << "an empty slot opens nothing";

    // A star on the second map shows the free rewards.
    Press("ScreenCampaign/FreeRewards");
    EXPECT_TRUE(PopupShows("PanelFreeReward"));
    EXPECT_TRUE(Pilot::IsVisible("PanelFreeReward/Window/Body/Rungs/Rung/BtnClaim"));
    CheckScreen(m_Pilot, "Home-PanelFreeReward");
    Press("PanelFreeReward/Window/Close");
    EXPECT_FALSE(PopupShows("PanelFreeReward"));

    // The stamina key sells stamina for gems, once for each press.
    Currencies().SetGem(15);
    Currencies().SetStamina(20);
    Press("Header/Currencies/Stamina/Add");
    ASSERT_TRUE(PopupShows("PopupExchangeEnergy"));
    CheckScreen(m_Pilot, "Home-PopupExchangeEnergy");
    Press("PopupExchangeEnergy/BtnExchange");
    EXPECT_EQ(Currencies().TotalStamina(), 25);
    EXPECT_EQ(Currencies().TotalGem(), 5);
    EXPECT_FALSE(PopupShows("PopupExchangeEnergy"));
    Press("Header/Currencies/Stamina/Add");
    Press("PopupExchangeEnergy/BtnExchange");
    EXPECT_TRUE(Shows(LocalizationCommon::Get(LocalizationCommon::NOT_ENOUGH_GEM)));
    EXPECT_EQ(Currencies().TotalStamina(), 25);
    EXPECT_EQ(Currencies().TotalGem(), 5);

    // The gold key leads to the shop, which fills its views on the way.
    Press("PopupExchangeEnergy/Window/Close");
    Press("Header/Currencies/Gold/Add", 1.5);
    EXPECT_EQ(Home().CurrentTab(), UI::PanelHome::Tab::Shop);
    EXPECT_TRUE(Page(UI::PanelHome::Tab::Shop)->Showed());
    EXPECT_FALSE(TextOf("ChestNormal/Name").empty());
    CheckScreen(m_Pilot, "Home-Shop");
}

TEST_F(PanelHomePagesScenario, WithoutTheServersDayTheCalendarSaysSoAndOpensNothing) {
    // Overrides the fixture's default before GoHome, so the home scene starts with no answer from
    // the time server.
    m_CheckinDue = false;
    GoHome(Veteran);
    RunSeconds(2);
    Press("ScreenCampaign/DailyRewards");
    EXPECT_TRUE(Shows("Connection error!"));
    EXPECT_FALSE(PopupShows("PanelCheckin"));

    // Once the server answers, the day's check-in comes by itself.
    SetTimeServiceUp(true);
    // Asks for the check-in again now that the server answers; the popup then has five seconds to
    // come.
    Game().ProgressGroup().Checkin();
    EXPECT_TRUE(RunUntil([] { return PopupShows("PanelCheckin"); }, 5));
}

TEST_F(PanelHomePagesScenario, AChestWonWithAFullQueueIsOfferedOnComingHome) {
    GoHome(Veteran);
    // The veteran already has one chest waiting, so MAX_GIFT more make one too many. That last one
    // finds no slot and is held in tempTimeChestData.
    for (int i = 0; i < TimeGiftsGroup::MAX_GIFT; ++i) Gifts().ActiveRandomTimeGift(100, 2);
    ASSERT_TRUE(Gifts().tempTimeChestData);

    // The held chest lives only in memory, so it is offered when the home scene comes again.
    Scenes::LoadNow("SceneHome");
    ASSERT_TRUE(RunUntil([] { return UI::PanelHome::Instance() && UI::PanelHome::Instance()->Ready(); }, 30));
    ASSERT_TRUE(RunUntil([] { return PopupShows("PopupLimitedTimeChest"); }, 5));
    RunSeconds(1);
    CheckScreen(m_Pilot, "Home-PopupLimitedTimeChest");
    Press("PopupLimitedTimeChest/Window/Close");
    EXPECT_FALSE(PopupShows("PopupLimitedTimeChest"));
    EXPECT_FALSE(Gifts().tempTimeChestData) << "turned down with its own button, it is lost";
}

TEST_F(PanelHomePagesScenario, ALatePlayersChestsShowOnEitherShape) {
    // The two shapes are 9:16 and 9:21, a short screen and a tall one of the same width. The whole
    // visit is played again for each, from a fresh game.
    for (const Vec2i& size : {Vec2i{1080, 1920}, Vec2i{1080, 2520}}) {
        SCOPED_TRACE(size.y);
        Pilot camera;  // Its window opens at the shape of its first shot.
        m_ScreenSize = size;
        // The debug console's player of level 50, who wins a chest in each of four runs of the current map.
        GoHome([] {
            const std::optional<std::string> late = Assets::ReadText("Test/level_50.json");
            ASSERT_TRUE(late && Game().Import(*late));
        });
        // A failed ASSERT inside the function above leaves only that function, so the level is
        // checked here to stop the test when the import did not work.
        ASSERT_EQ(Game().ProgressGroup().PlayerLevel(), 50);
        // Runs MAX_GIFT + 1 times, so at least one chest is over even if every slot was empty at
        // the start.
        for (int i = 0; i <= TimeGiftsGroup::MAX_GIFT; ++i) {
            Gifts().ActiveRandomTimeGift(100, Game().MapsGroup().GetCurrentMap()->Id());
        }
        ASSERT_TRUE(Gifts().tempTimeChestData);
        Scenes::LoadNow("SceneHome");
        ASSERT_TRUE(RunUntil([] { return UI::PanelHome::Instance() && UI::PanelHome::Instance()->Ready(); }, 30));
        ASSERT_TRUE(RunUntil([] { return PopupShows("PopupLimitedTimeChest"); }, 5));
        RunSeconds(1);
        CheckScreen(camera, fmt::format("Late-PopupLimitedTimeChest-{}", size.y));
        Press("PopupLimitedTimeChest/Window/Close");
        ASSERT_FALSE(PopupShows("PopupLimitedTimeChest"));
        // The day's check-in waited behind it.
        if (PopupShows("PanelCheckin")) {
            Press("PanelCheckin/Window/Buttons/BtnClaim");
            CloseRewards();
        }

        CheckScreen(camera, fmt::format("Late-TimeChests-{}", size.y));
        Press("TimeChests/Slot", 1.5);
        ASSERT_TRUE(PopupShows("PopupTimeChest"));
        // The slot pressed above is the first, so the title has to name the level of the first
        // active gift.
        const int level = Gifts().GetActiveTimeGifts()[0]->level;
        EXPECT_EQ(TextOf("PopupTimeChest/Window/Title"),
                  LocalizationCommon::Get(LocalizationCommon::LUCKY_GIFT_BOX_X, level));
        CheckScreen(camera, fmt::format("Late-PopupTimeChest-{}", size.y));
        Press("PopupTimeChest/Window/Close");
        EXPECT_FALSE(PopupShows("PopupTimeChest"));
    }
}

TEST_F(PanelHomePagesScenario, TabsAndTheBackKeyWorkAcrossEveryPage) {
    m_CheckinDue = false;
    GoHome([] { ReachLevelQuietly(3); });

    const RectTransform& content = *Home().SnapScrollView()->Content();
    const float pageWidth = Page(UI::PanelHome::Tab::Campaign)->Rect().Width();
    // The scene opens on the campaign page, so its offset serves as the zero point for the other
    // pages.
    const float campaignX = content.AnchoredPosition().x;
    struct Stop {
        const char* tab;
        UI::PanelHome::Tab page;
    };
    // The campaign comes last because it is the page already shown at the start; tapped first, it
    // would prove no movement.
    for (const Stop& stop : {Stop{"TabShop", UI::PanelHome::Tab::Shop},
                             {"TabTalent", UI::PanelHome::Tab::Talent},
                             {"TabEquipment", UI::PanelHome::Tab::Equipment},
                             {"TabTasks", UI::PanelHome::Tab::Tasks},
                             {"TabCampaign", UI::PanelHome::Tab::Campaign}}) {
        SCOPED_TRACE(stop.tab);
        Press(stop.tab, 1.5);
        EXPECT_EQ(Home().CurrentTab(), stop.page);
        const int index = static_cast<int>(stop.page);
        // Looks at all five pages at each stop, so a page that stayed on after it was left would
        // be noticed.
        for (int page = 0; page < 5; ++page)
            EXPECT_EQ(Page(static_cast<UI::PanelHome::Tab>(page))->Showed(), page == index);
        // The campaign has index 2, in the middle. The content moves one page width to the left
        // for each index beyond it: index 4 rests at campaignX less two widths, index 0 at
        // campaignX plus two.
        EXPECT_FLOAT_EQ(content.AnchoredPosition().x, campaignX - pageWidth * static_cast<float>(index - 2))
            << "the pager rests on a whole page";

        // With no popup open the back key asks nothing; with one it asks to quit.
        m_Pilot.Back();
        RunSeconds(0.5);
        EXPECT_FALSE(Shows(LocalizationCommon::Get(LocalizationCommon::QUIT_QUESTION)));
        EXPECT_EQ(Home().CurrentTab(), stop.page);
    }
}

TEST_F(PanelHomePagesScenario, TheTowerLessonOpensTheAreaRewardsWhichPayOnce) {
    m_CheckinDue = false;
    GoHome([] {
        // GoHome finishes this lesson before it calls the preparing function, so resetting it here
        // makes it due again. The win gives the area rewards something to claim.
        Game().TutorialsGroup().Reset(TutorialId::Home_ClaimTowerReward);
        ReachLevelQuietly(2);
        Win(1);
    });
    ASSERT_TRUE(
        RunUntil([] { return TutorialsManager::Instance()->CurTutorialId() == TutorialId::Home_ClaimTowerReward; }, 3));
    RunSeconds(1);
    m_Pilot.Tap(Vec2(270, 650));
    RunSeconds(1);
    ASSERT_TRUE(Home().AreaRewardsButton());
    CheckScreen(m_Pilot, "Home-TowerLesson");

    // Only the spot-lit key takes the touch; opening the panel ends the lesson.
    Press("ScreenCampaign/AreaRewards");
    EXPECT_TRUE(PopupShows("PanelAreaRewards"));
    EXPECT_TRUE(Game().TutorialsGroup().GetTutorial(TutorialId::Home_ClaimTowerReward)->Finished());
    EXPECT_FALSE(Pilot::IsVisible("Footer")) << "the tower rewards stand where the tabs were";
    EXPECT_TRUE(Pilot::IsVisible("Header"));
    CheckScreen(m_Pilot, "Home-PanelAreaRewards");

    // What the area pays is not fixed here, so the test asks for a rise and for exactly one
    // claimed area.
    const int purse = Purse();
    Press("PanelAreaRewards/Frame/Rows/Content/Area/Claim");
    EXPECT_GT(Purse(), purse);
    EXPECT_EQ(ClaimedAreas(1), 1);
    CloseRewards();
    // Taken once the rewards popup is closed, so that the whole payment is in. Opening the panel a
    // second time must leave this amount unchanged.
    const int paid = Purse();
    Press("PanelAreaRewards/Frame/Close");
    EXPECT_FALSE(PopupShows("PanelAreaRewards"));
    EXPECT_TRUE(Pilot::IsVisible("Footer"));

    // Opened again for the same difficulty, it shows the claimed row with its tick and pays nothing more.
    Press("ScreenCampaign/AreaRewards");
    EXPECT_TRUE(PopupShows("PanelAreaRewards"));
    EXPECT_TRUE(Pilot::IsVisible("PanelAreaRewards/Frame/Rows/Content/Area/Completed"));
    EXPECT_EQ(ClaimedAreas(1), 1);
    EXPECT_EQ(Purse(), paid);
}

TEST_F(PanelHomePagesScenario, SettingsAndEveryLeaderboardOpenFromTheirKeys) {
    m_CheckinDue = false;
    GoHome([] {
        Game().TutorialsGroup().Finish(TutorialId::Home_UpgradeSkill);
        ReachLevelQuietly(3);
    });
    Press("ScreenCampaign/Settings");
    EXPECT_TRUE(PopupShows("PanelSettings"));
    CheckScreen(m_Pilot, "Home-PanelSettings");
    Press("PanelSettings/Window/Close");
    EXPECT_FALSE(PopupShows("PanelSettings"));

    // Each key signs the player in first, then shows its own board.
    struct Board {
        const char* key;
        const char* name;
    };
    // The events pile up over the loop, so their number must grow by exactly one with each board.
    // A key that opened its board twice, or not at all, would break the count.
    int opened = 0;
    // An empty name means that the event's board is not compared for that key; the other checks
    // still apply.
    for (const Board& board : {Board{"ScreenCampaign/Main/Room/Left/Leaderboard", ""},
                               {"ScreenCampaign/LeaderboardAll", "campaign_progress"},
                               {"EndlessInfo/Leaderboard", "endless"}}) {
        SCOPED_TRACE(board.key);
        // The endless board's key is reached through the endless mode, so that mode is chosen
        // first.
        if (std::string_view(board.key).starts_with("Endless")) Press("Modes/Endless");
        Press(board.key, 1.5);
        ASSERT_TRUE(PopupShows("PanelLeaderboard"));
        const List<Json> events = LocalAnalytics::Events("open_leader_board");
        ASSERT_EQ(events.Count(), ++opened);
        if (*board.name) EXPECT_EQ(events.back()["leaderboard"].AsText(), board.name);
        EXPECT_FALSE(TextOf("PanelLeaderboard/Window/Title").empty());
        if (opened == 1) CheckScreen(m_Pilot, "Home-PanelLeaderboard");
        Press("PanelLeaderboard/Window/Close");
        EXPECT_FALSE(PopupShows("PanelLeaderboard"));
    }
}

TEST_F(PanelHomePagesScenario, AClaimableTaskIsAnnouncedAndItsGoLeadsToTheTasksPage) {
    m_CheckinDue = false;
    GoHome([] { ReachLevelQuietly(3); });
    const Ref<DailyTaskData> task = Game().TasksGroup().GetOpennedDailyTasks()[1];
    // Fills the counter to its maximum, which makes the task claimable without playing for it. The
    // home scene has to notice the change by itself and show the banner within the second that
    // follows.
    task->ProgressCounter().SetCount(task->ProgressCounter().MaxValue());
    RunSeconds(1);
    ASSERT_TRUE(Pilot::IsVisible("TaskBanners/Banner"));
    CheckScreen(m_Pilot, "Home-TaskBanner");
    Press("TaskBanners/Banner/Body/Go", 1.5);
    EXPECT_EQ(Home().CurrentTab(), UI::PanelHome::Tab::Tasks);
    EXPECT_TRUE(Page(UI::PanelHome::Tab::Tasks)->Showed());
    EXPECT_TRUE(Pilot::IsVisible("ScreenTasks/Main/DailyList"));
    CheckScreen(m_Pilot, "Home-Tasks");
}

}  // namespace
}  // namespace BW
