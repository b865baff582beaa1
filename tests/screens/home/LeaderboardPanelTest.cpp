/*
 * Tests the leaderboard from its plain functions up to the open panel: how a score turns into
 * text, how rivals and the player are merged into ranks, and what the board shows, hides and
 * stores. The fixture keeps a root controller and a loaded panel, and Open hands PanelLeaderboard
 * a callback that pushes the one onto the other, so the panel appears only if the sign-in lets
 * that callback run. Tests that swap the rivals' data relaunch the game and must then build the
 * canvas, root and panel again before they sign in and open the board.
 */
#include "data/config/LocalSaver.h"
#include "data/progress/CustomizationGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/platform/DebugConsole.h"
#include "engine/scene/Links.h"
#include "engine/scene/Templates.h"
#include "screens/home/leaderboard/LeaderobardScoreView.h"
#include "screens/home/leaderboard/PanelLeaderboard.h"
#include "services/local/LocalAnalytics.h"
#include "services/local/LocalPlayers.h"
#include "services/players/GameServices.h"
#include "support/ScreenTest.h"

namespace BW {
namespace {

using UI::PanelLeaderboard;
using Record = PanelLeaderboard::Record;
using Compare = PanelLeaderboard::Compare;

// The rank keeps its default here; the merge test fills in the local player's before it merges.
// The flags are independent, so a row can be neither invented nor the local user's.
Record Row(int score, bool fake, std::string name = "", bool local = false) {
    return {.localUser = local, .scoreInt = score, .name = std::move(name), .fake = fake};
}

List<int> Ranks(const List<Record>& records) {
    List<int> ranks;
    for (const Record& record : records) ranks.push_back(record.rank);
    return ranks;
}

List<std::string> Names(const List<Record>& records) {
    List<std::string> names;
    for (const Record& record : records) names.push_back(record.name);
    return names;
}

class LeaderboardPanelTest : public ScreenTest {
protected:
    /// Opens a board as a root panel does, onto an empty stack.
    void Open(BattleMode mode, int mapId, bool hard) {
        // The push is passed as a callback, so nothing is on the stack until the panel's own code
        // has decided to open.
        PanelLeaderboard::Open([this] { return m_Root->PushPanelToTop(m_Panel); }, mode, mapId, hard);
        RunSeconds(0.5);
    }

    /// The pixels of a part of the open board: "Window/Body/Rows".
    Box2 BoxOf(std::string_view path) const {
        // The path starts below the panel's own object and must lead to an existing one with a
        // RectTransform, since the result is used directly.
        return Ref(FollowNames(m_Panel->Owner(), path))->GetComponent<RectTransform>()->ScreenBox();
    }
    float HeightOf(std::string_view path) const { return BoxOf(path).Size().y; }

    /// Whether the row of the first record lies wholly in sight, at the top of the list.
    bool FirstRowShowsAtTheTop() const {
        const Box2 rows = BoxOf("Window/Body/Rows");
        for (const Ref<UI::LeaderobardScoreView>& cell :
             m_Panel->Owner().GetComponentsInChildren<UI::LeaderobardScoreView>()) {
            // Cells that are switched off may still carry index 0, and the player's pinned row is
            // a cell of the same type, so both are passed over.
            if (cell->Index() != 0 || !cell->Owner().IsActive() || cell == m_Panel->LocalPlayerRecord()) continue;
            const Box2 row = cell->GetComponent<RectTransform>()->ScreenBox();
            // Compares the upper and the lower edges and takes the smaller gap, so the result
            // holds whichever way y runs on the screen. A row 100 pixels high that starts 12
            // inside the list's edge passes, since 12 is less than 100. One pushed 30 pixels out
            // fails the bounds below, which allow a single pixel for rounding.
            const float fromTop = std::min(std::abs(row.max.y - rows.max.y), std::abs(row.min.y - rows.min.y));
            return row.min.y >= rows.min.y - 1 && row.max.y <= rows.max.y + 1 && fromTop < row.Size().y;
        }
        // With no active cell for the first record there is nothing in sight, which counts as a
        // failure.
        return false;
    }

    Ref<PanelController> m_Root =
        Show<PanelController>(R"({"PanelController": {}, "RectTransform": {"anchor": "stretch"}})");
    Ref<PanelLeaderboard> m_Panel = Templates::Load<PanelLeaderboard>("UI/Home/Leaderboard/PanelLeaderboard");
};

TEST_F(LeaderboardPanelTest, ScoresReadAsWhatTheBoardMeasures) {
    struct Case {
        int score;
        Compare compare;
        const char* text;
    };
    // Progress is packed into one number. Endless keeps the wave in the last digit: 357 is area
    // 35, wave 7. The campaign keeps the area in the last two: 1203 is tower 12, area 3. Times are
    // in seconds and show hours only when there are some: 75 is 1 * 60 + 15, and 3725 is 3600 + 2
    // * 60 + 5.
    for (const Case& c : {Case{357, Compare::EndlessProgress, "Area 35, Wave 7"},
                          Case{1203, Compare::CampaignProgress, "Tower 12, Area 3"}, Case{75, Compare::Time, "01:15"},
                          Case{3725, Compare::Time, "01:02:05"}, Case{42, Compare::Score, "42"}}) {
        EXPECT_EQ(PanelLeaderboard::ConvertToDisplayScore(c.score, c.compare), c.text) << c.score;
    }
}

TEST_F(LeaderboardPanelTest, RivalsAreRankedRoundThePlayer) {
    struct Case {
        const char* name;
        List<Record> rows;
        Compare compare;
        int localRank;
        List<std::string> names;
        List<int> ranks;
    };
    // The local player's rank is the anchor, and the rows above count back from it. With two rows
    // above rank 3 the first gets 3 - 2 = 1; with three it would get 0, and with six above rank 5
    // it would get -1, so those lists count from 1 and the player moves down. In the first case
    // the player's row is not marked as local, which shows that the tie is settled by the flag for
    // invented rows.
    const List<Case> cases = {
        {"a player goes before a rival of the same score, also at the end",
         {Row(50, true, "rival"), Row(90, true, "top"), Row(50, false, "me")},
         Compare::Score,
         0,
         {"top", "me", "rival"},
         {1, 2, 3}},
        {"equal rivals keep their order",
         {Row(5, true, "a"), Row(5, true, "b"), Row(5, true, "c")},
         Compare::Score,
         0,
         {"a", "b", "c"},
         {1, 2, 3}},
        {"times rank the lowest first",
         {Row(90, true, "slow"), Row(60, false, "me", true)},
         Compare::Time,
         1,
         {"me", "slow"},
         {1, 2}},
        {"two rows above rank 3 become 1 and 2",
         {Row(9, true, "a"), Row(8, true, "b"), Row(7, false, "me", true), Row(1, true, "c")},
         Compare::Score,
         3,
         {"a", "b", "me", "c"},
         {1, 2, 3, 4}},
        {"three rows above rank 3 would reach 0, so all count from 1",
         {Row(9, true, "a"), Row(8, true, "b"), Row(8, true, "c"), Row(7, false, "me", true)},
         Compare::Score,
         3,
         {"a", "b", "c", "me"},
         {1, 2, 3, 4}},
        {"rank 5 under six rivals counts from 1",
         {Row(10, true), Row(9, true), Row(8, true), Row(7, true), Row(6, true), Row(5, true),
          Row(1, false, "me", true)},
         Compare::Score,
         5,
         {"", "", "", "", "", "", "me"},
         {1, 2, 3, 4, 5, 6, 7}},
        {"nothing at all", {}, Compare::Score, 2, {}, {}},
    };
    for (const Case& c : cases) {
        // Merge sorts and numbers the list in place, so it works on a copy of the constant case.
        List<Record> rows = c.rows;
        for (Record& row : rows) {
            if (row.localUser) row.rank = c.localRank;
        }
        PanelLeaderboard::Merge(rows, c.compare, c.localRank);
        EXPECT_EQ(Names(rows), c.names) << c.name;
        EXPECT_EQ(Ranks(rows), c.ranks) << c.name;
    }
}

TEST_F(LeaderboardPanelTest, InventedTimesGatherNearTheBestOne) {
    RelaunchWithData("Data/FakeScores", R"([{"name": "A", "map1": 100}, {"name": "B", "map1": 400},
                                            {"name": "C", "map1": 200}, {"name": "D"}])");
    // The relaunch ended the scene that the fixture had set up, so the canvas, the root and the
    // panel are made again, in this order, before anything is opened.
    m_Canvas = Spawn(R"({"extends": ["UI/Styles/Canvases#Screen", "UI/Styles/Canvases#Backdrop"], "name": "Canvas"})");
    m_Root = Show<PanelController>(R"({"PanelController": {}, "RectTransform": {"anchor": "stretch"}})");
    m_Panel = Templates::Load<PanelLeaderboard>("UI/Home/Leaderboard/PanelLeaderboard");
    SignIn();
    Open(BattleMode::Campaign, 1, false);
    ASSERT_TRUE(m_Panel->Displayed());
    EXPECT_EQ(TextOf("Window/Title"), "Mossy Landing");
    EXPECT_EQ(Names(m_Panel->Records()), (List<std::string>{"A", "C", "B"})) << "a rival without a time stays off";
    List<std::string> times;
    for (const Record& record : m_Panel->Records()) times.push_back(record.scoreStr);
    // The best time stays and the distance of the others to it shrinks to a fifth. 200 becomes 100
    // + 100 / 5 = 120, shown as 02:00, and 400 becomes 100 + 300 / 5 = 160, shown as 02:40.
    EXPECT_EQ(times, (List<std::string>{"01:40", "02:00", "02:40"}));
}

TEST_F(LeaderboardPanelTest, OpensOnlyOnceSignedIn) {
    // Set before Open, since opening the board tries to sign in by itself and has to meet the
    // failure.
    PerRun<LocalPlayers>().behaviour = Behaviour::Fail;
    Open(BattleMode::Campaign, 0, false);
    EXPECT_FALSE(GameServices::IsInitialized());
    EXPECT_FALSE(m_Panel->Displayed()) << "a failed sign-in opens nothing";
    EXPECT_TRUE(LocalAnalytics::Events("open_leader_board").empty());

    // Signed in, the player's progress is ranked among the rivals, pinned below, and kept for later.
    PerRun<LocalPlayers>().behaviour = Behaviour::Work;
    Game().CustomizationGroup().SetPlayerName("Wren");
    SignIn();
    // 205 is tower 2, area 5. The time after it lets the report arrive before the board asks for
    // the scores. Map 0 then opens the board of campaign progress and not that of a single map.
    GameServices::ReportScore(205, "progress");
    RunSeconds(0.2);
    Open(BattleMode::Campaign, 0, false);
    ASSERT_TRUE(m_Panel->Displayed());
    const List<Json> events = LocalAnalytics::Events("open_leader_board");
    ASSERT_EQ(events.Count(), 1);
    EXPECT_EQ(events[0]["leaderboard"].AsText(), "campaign_progress");
    const List<Record>& records = m_Panel->Records();
    const auto me = std::ranges::find_if(records, &Record::localUser);
    ASSERT_NE(me, records.end());
    EXPECT_EQ(me->name, "Wren") << "the saved name stands for the service's";
    EXPECT_EQ(me->scoreStr, "Tower 2, Area 5");
    EXPECT_EQ(me->rank, me - records.begin() + 1) << "the rivals above push the player down";
    EXPECT_TRUE(m_Panel->LocalPlayerRecord()->Owner().IsActive());
    EXPECT_TRUE(FirstRowShowsAtTheTop()) << "the player's own row came in under the list without pushing it up";
    EXPECT_GE(HeightOf("Window/Body") - HeightOf("Window/Body/Rows"), HeightOf("Window/Body/Own"))
        << "the rows end above the player's own";
    EXPECT_NE(PanelLeaderboard::CacheRecords().find("Wren"), std::string::npos);
    CheckScreen(m_Pilot, "PanelLeaderboard");
}

TEST_F(LeaderboardPanelTest, RivalsMayBeSwitchedOffAndMarkedForDevelopers) {
    SignIn();
    // Has to come before Open, because the names are read as the board built them on opening.
    DebugConsole::Init();
    Open(BattleMode::Endless, 0, false);
    ASSERT_FALSE(m_Panel->Records().empty());
    EXPECT_TRUE(m_Panel->Records()[0].name.ends_with(".")) << "with the console on, a rival is told apart";
    EXPECT_EQ(m_Panel->Records()[0].scoreStr, "Area 28, Wave 0");
    EXPECT_FALSE(Pilot::IsVisible("PanelLeaderboard/Window/Body/Empty"));

    LocalSaver::FakeLeaderboard().SetValue(false);
    // Empties the stack again, as Open expects. The setting changed above is then met by a fresh
    // opening and not by the board already filled.
    m_Root->PopTillNoPanel(*m_Panel);
    RunSeconds(0.5);
    Open(BattleMode::BossRush, 0, false);
    EXPECT_TRUE(m_Panel->Records().empty()) << "no rivals, and no score of the player's";
    EXPECT_FALSE(m_Panel->LocalPlayerRecord()->Owner().IsActive());
    EXPECT_NEAR(HeightOf("Window/Body/Rows"), HeightOf("Window/Body"), 1) << "no empty band is kept for it";
    EXPECT_TRUE(Pilot::IsVisible("PanelLeaderboard/Window/Body/Empty")) << "an empty board says so";
}

// Two rows do not fill the list, so the layout is free to place them elsewhere; they still have to
// start at its upper edge.
TEST_F(LeaderboardPanelTest, AShortBoardStartsAtTheTop) {
    RelaunchWithData("Data/FakeScores", R"([{"name": "A", "map1": 100}, {"name": "B", "map1": 400}])");
    m_Canvas = Spawn(R"({"extends": ["UI/Styles/Canvases#Screen", "UI/Styles/Canvases#Backdrop"], "name": "Canvas"})");
    m_Root = Show<PanelController>(R"({"PanelController": {}, "RectTransform": {"anchor": "stretch"}})");
    m_Panel = Templates::Load<PanelLeaderboard>("UI/Home/Leaderboard/PanelLeaderboard");
    SignIn();
    Open(BattleMode::Campaign, 1, false);
    ASSERT_EQ(m_Panel->Records().Count(), 2);
    EXPECT_TRUE(FirstRowShowsAtTheTop());
    EXPECT_FALSE(Pilot::IsVisible("PanelLeaderboard/Window/Body/Empty"));
}

}  // namespace
}  // namespace BW
