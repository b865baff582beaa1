/*
 * Plays out campaign runs against the game data of the fixture and checks what the records then
 * say. Win and Lose turn a run into one SaveRecord call on a map, and the tests read back stars,
 * times, ranks, rewards and unlocks through Maps and Map. Several tests relaunch before the
 * checks, so those values must have come through the save. Events are collected by a listener that
 * has to be set up before the run it should hear.
 */
#include "data/campaign/MapsGroup.h"
#include "data/events/TaskEvents.h"
#include "data/modes/BossRushModeGroup.h"
#include "data/modes/EndlessModeGroup.h"
#include "support/GameDataTest.h"

namespace BW {

namespace {

using Rank = Stylist::Type;

class CampaignTest : public GameDataTest {
protected:
    // Looked up again at each call, so the tests that relaunch keep no reference to the group from
    // before.
    static MapsGroup& Maps() { return Game().MapsGroup(); }
    static MapData& Map(int id) { return *Maps().GetMap(id); }

    // A run counts as won when its record names the last area and, within it, the last wave. Both
    // are indices from zero, hence the two subtractions; the areas come from the normal or the
    // hard list according to the flag.
    static void Win(int mapId, int seconds, int deaths = 0, bool hard = false, Rank rank = Rank::C, float points = 0) {
        const auto areas = Map(mapId).GetAreas(hard);
        Map(mapId).SaveRecord(areas.Count() - 1, areas.back()->definition->totalWaves - 1, deaths, hard, seconds, rank,
                              points);
    }

    // Wave index -1 marks an area in which no wave was finished. The three deaths are fixed, and
    // tests that sum deaths or stars have to reckon with them.
    static void Lose(int mapId, int areaIndex, int seconds) {
        Map(mapId).SaveRecord(areaIndex, -1, 3, false, seconds, Rank::D, 0);
    }

    static int CountOf(const List<TaskReportedEvent>& reports, int taskType) {
        return static_cast<int>(std::ranges::count(reports, taskType, &TaskReportedEvent::taskType));
    }
};

TEST_F(CampaignTest, ADefeatKeepsTheAreasBehindItAndAWinOpensTheNextMap) {
    EXPECT_EQ(Maps().GetProgressScore(), 0);
    Lose(1, 2, 30);
    // The score 102 is 100 for map 1 plus the two areas, index 0 and 1, that lie behind the defeat
    // at index 2.
    EXPECT_EQ(Maps().GetProgressScore(), 102);
    EXPECT_EQ(Map(1).Star(), 0);
    EXPECT_FALSE(Map(2).Unlocked());

    const auto reports = Heard<TaskReportedEvent>();
    Win(1, 90, 2);
    EXPECT_EQ(reports->front().value, Map(1).Definition()->TotalAreas() - 1);
    EXPECT_EQ(CountOf(*reports, IDs::TASK_COMPLETE_MAP), 1);
    EXPECT_EQ(Maps().justWonMap, 1);

    Relaunch();
    EXPECT_TRUE(Map(2).Unlocked() && Map(1).HardModeUnlocked());
    EXPECT_EQ(Maps().GetCurrentMap()->Id(), 2);
    // Two deaths leave two stars, and the hard mode keeps its own count at zero. The death total
    // adds both runs: 3 from the defeat and 2 from the win make 5.
    EXPECT_EQ(List<int>({Map(1).Star(), Map(1).StarHardMode(), Maps().DeathCount()}), List<int>({2, 0, 5}));
}

TEST_F(CampaignTest, OnlyAFasterWinIsANewBestTime) {
    // Each row builds on the best time left by the one before. 120 after 90 changes nothing, while
    // the last row shows that a tie with the record of 80 still leaves the flag set.
    for (const auto& [seconds, best, isNew] :
         {std::tuple{90, 90, true}, {120, 90, false}, {80, 80, true}, {80, 80, true}}) {
        Win(1, seconds);
        EXPECT_EQ(Map(1).BestTime(false), best);
        EXPECT_EQ(Map(1).hasNewBestTime, isNew);
    }

    // The wins above have set this to 1, so it is cleared to show that a defeat does not set it
    // again. The defeat takes 5 seconds, far less than the best 80, and still must not become a
    // record.
    Maps().justWonMap = 0;
    const auto reports = Heard<TaskReportedEvent>();
    Lose(1, 0, 5);
    EXPECT_EQ(Map(1).BestTime(false), 80);
    EXPECT_FALSE(Map(1).hasNewBestTime);
    EXPECT_EQ(CountOf(*reports, IDs::TASK_COMPLETE_MAP), 0);
    EXPECT_EQ(Maps().justWonMap, 0);
    EXPECT_EQ(Map(1).Star(), 3);
}

TEST_F(CampaignTest, OnlyAHigherRankReplacesTheStyleRecord) {
    Win(1, 60, 0, false, Rank::B, 500);
    // More points at the same rank B do not count: the record stays at 500, not 900. The normal
    // and hard modes hold separate records, and a map not yet played has Rank::None.
    Win(1, 60, 0, false, Rank::B, 900);
    Relaunch();
    EXPECT_EQ(Map(1).StylistRank(false).point, 500);
    EXPECT_EQ(Map(1).StylistRank(true).rank, Rank::None);
    EXPECT_EQ(Map(2).StylistRank(false).rank, Rank::None);
}

TEST_F(CampaignTest, RewardsAreClaimedOnceAndTheTopOnesTakeThreeStars) {
    const Ref<AreaData> area = Map(1).GetAreasHaveRewards(false).front();
    EXPECT_FALSE(area->ClaimRewards());
    // One death is enough for the reward of the area but costs the third star, so the top rewards
    // stay closed until the win without deaths further down.
    Win(1, 60, 1);
    EXPECT_FALSE(Map(1).ClaimTopRewards(false));
    EXPECT_TRUE(Maps().HasAreaArewards(false));
    EXPECT_FALSE(Maps().HasAreaArewards(true));

    const RewardInfo reward = area->GetRewards().front();
    // Compared as a difference, since the win itself may already have paid something into the same
    // currency.
    const int before = Currencies().Value(reward.id);
    EXPECT_TRUE(area->ClaimRewards());
    EXPECT_FALSE(area->ClaimRewards());
    EXPECT_EQ(Currencies().Value(reward.id), before + reward.value);

    Win(1, 60);
    EXPECT_TRUE(Map(1).ClaimTopRewards(false));
    EXPECT_FALSE(Map(1).ClaimTopRewards(false));
}

TEST_F(CampaignTest, LoadingMendsGapsInALockedMap) {
    const std::string lastAreaOfMap2 = fmt::format("1.0.2.2.{}.2", Map(2).Definition()->TotalAreas());
    // Map 5 has just its third area stored as finished, yet areas 1 to 3 all count afterwards.
    // Filling such gaps must not unlock the map. The finished last area of map 2 does open that
    // map, and the stored 77 does not keep it from being the current one.
    RelaunchWithValues({{"1.0.5.2.3.2", "True"}, {lastAreaOfMap2, "True"}, {"1.1", "77"}});
    EXPECT_EQ(Map(5).CountFinishedAreas(false), 3);
    EXPECT_FALSE(Map(5).Unlocked());
    EXPECT_TRUE(Map(2).Unlocked());
    EXPECT_EQ(Maps().GetCurrentMap()->Id(), 2);
}

TEST_F(CampaignTest, TheSpecialModesOpenByTheirRules) {
    // Each threshold is tested from both sides: endless mode opens at level 4 and the boss rush at
    // 20. The other stored value is the same in all rows, so the level alone makes the difference.
    for (const auto& [level, endless, bossRush] :
         {std::tuple{"3", false, false}, {"4", true, false}, {"19", true, false}, {"20", true, true}}) {
        RelaunchWithValues({{"4.4", level}, {"15.1", "True"}});
        EXPECT_EQ(Game().EndlessModeGroup().Unlocked(), endless) << level;
        EXPECT_EQ(Game().BossRushModeGroup().Unlocked(), bossRush) << level;
    }

    RelaunchWithValues({});
    // A hard win of map 8 does not qualify for the boss rush; the same win in normal mode does.
    Win(8, 60, 0, true);
    EXPECT_FALSE(Game().BossRushModeGroup().CanUnlock());
    Win(8, 60);
    Game().BossRushModeGroup().Unlock();
    EXPECT_TRUE(Game().BossRushModeGroup().Unlocked());
}

TEST_F(CampaignTest, ASpecialModeKeepsItsFurthestRun) {
    Game().EndlessModeGroup().SaveRecord(5, 1, 80, Rank::A, 700);
    Game().EndlessModeGroup().SaveRecord(6, 2, 90, Rank::C, 200);
    EXPECT_TRUE(Game().EndlessModeGroup().hasNewRecord);
    Game().Save(true);
    // This run reaches area 6 again but with more deaths, so it is no new record, even though its
    // rank and points are the best of the three.
    Game().EndlessModeGroup().SaveRecord(6, 4, 99, Rank::S, 900);
    EXPECT_FALSE(Game().EndlessModeGroup().hasNewRecord);

    Relaunch();
    // The highest record is put together from two runs: area, deaths and time come from the
    // second, which got further, rank and points from the first, which had the better style. The
    // latest record is simply the third run.
    EXPECT_EQ(ToJsonText(Game().EndlessModeGroup().GetHighestRecord()),
              ToJsonText(BattleRecord{6, 2, 90, Rank::A, 700}));
    EXPECT_EQ(ToJsonText(Game().EndlessModeGroup().GetLastestRecord()),
              ToJsonText(BattleRecord{6, 4, 99, Rank::S, 900}));
    // The deaths of all three runs count, record or not: 1 + 2 + 4 = 7.
    EXPECT_EQ(Maps().DeathCount(), 7);
}

}  // namespace

}  // namespace BW
