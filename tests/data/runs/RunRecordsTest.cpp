/*
 * Checks the records kept during a run: enemy counts and experience, the resume from a checkpoint,
 * the hero's stored record and the style meter. BattleStatistics is built from a campaign map or
 * an endless plan, is fed spawns, deaths and currency, and goes through JSON text and back. The
 * style meter is fed hits and time, and works out its rank from the points.
 */
#include "data/campaign/MapsGroup.h"
#include "data/events/BattleEvents.h"
#include "data/modes/EndlessModeBuild.h"
#include "data/runs/BattleStatistics.h"
#include "data/runs/HeroRecord.h"
#include "data/runs/StylistStats.h"
#include "support/GameDataTest.h"

namespace BW {

namespace {

using Rank = Stylist::Type;
using RunRecordsTest = GameDataTest;

TEST_F(RunRecordsTest, ACampaignRunIsClearedWhenEveryPlannedEnemyHasDied) {
    const MapData& map = *Game().MapsGroup().GetMap(3);
    BattleStatistics run(map, true);
    EXPECT_EQ(run.EnemyLevel(false), map.Definition()->enemyLevelHard);
    EXPECT_EQ(run.GetTotalEnemiesMeleeInMap() + run.GetTotalEnemiesRangedInMap(), run.GetCurTotalEnemies());
    EXPECT_EQ(BattleStatistics(map, 2, false).CurAreaStats()->areaId, 2);

    const auto changes = Heard<BattleStatisticsChangedEvent>();
    int instanceId = 0;
    for (int area = 0; area < run.areaStats.Count(); ++area) {
        EXPECT_EQ(run.CountAreasCompleted(), area);
        for (const auto& wave : run.areaStats[area]->wavesStats) {
            for (const int id : wave->enemiesOrder) {
                // The instance id counts up over all areas, so no two enemies share one. Each dies
                // before the next spawns, which keeps the number alive at 1 and makes two change
                // events per enemy.
                const WaveEnemy enemy{id, ++instanceId, wave->index};
                run.AddEnemySpawned(area, wave->index, enemy);
                ASSERT_EQ(run.GetTotalEnemiesAlive(), 1);
                run.AddEnemyDied(area, enemy);
            }
        }
    }
    EXPECT_TRUE(run.IsCleared());
    EXPECT_EQ(changes->Count(), 2 * run.GetCurTotalEnemies());
}

TEST_F(RunRecordsTest, ExperienceAndSpeedFollowTheirFormulas) {
    EndlessModeBuild plan;
    plan.heroLevels = {10, 20, 30.5f};
    plan.areasBuild.emplace_back().enemySpeedInc = 25;
    BattleStatistics run(plan);
    run.AddPlayerExp(25.8f);
    EXPECT_EQ(List<int>({run.GetPlayerExp(true), run.GetPlayerExp(false)}), List<int>({25, 12}));
    // Sums of the first entries: none, 10 + 20, and for 5 all three, 60.5 cut to 60, since the
    // list ends there.
    EXPECT_EQ(List<int>({run.CalcBattleExpToLevel(0), run.CalcBattleExpToLevel(2), run.CalcBattleExpToLevel(5)}),
              List<int>({0, 30, 60}));
    EXPECT_EQ(run.CalcBattleExpForLevel(0), 10);

    const auto changes = Heard<EnemyMoveSpeedChangedEvent>();
    run.SetEnemyMoveSpeedMax(1.2f);
    run.SetEnemyMoveSpeedMax(1.2f);
    run.SetEnemyMoveSpeedMultiplier(0.8f);
    EXPECT_EQ(changes->Count(), 2);
    EXPECT_FLOAT_EQ(run.GetEnemyMoveSpeed(IDs::E_NORMAL), 1.26f);
    // For a boss the result is the multiplier alone; the maximum of 1.2 and the area's increase
    // stay out.
    EXPECT_FLOAT_EQ(run.GetEnemyMoveSpeed(IDs::E_BOSS), 0.8f);
}

TEST_F(RunRecordsTest, ARunResumesAtTheStartOfItsCheckpointsArea) {
    EndlessModeBuild plan;
    plan.Init(1, 1);
    BattleStatistics run(plan);
    run.lastAreaIndex = 3;
    run.hasNewRecord = true;
    run.AddCurrencyCollected(IDs::CURRENCY_G_COIN, 10.5f);
    const std::string text = ToJsonText(DeepCopy(run), JsonMode::OmitDefaults);
    // Parsed on both sides so that spacing does not count. The multipliers are written even at 1.
    EXPECT_EQ(
        Json::Parse(text),
        Json::Parse(R"({"lastAreaIndex": 3, "currenciesCollected": {"1": 10.5}, "enemyProjectileSpeedMultiplier": 1.0,
        "hasNewRecord": true, "m_EnemyMoveSpeedMax": 1.0, "m_EnemyMoveSpeedMultiplier": 1.0})"));

    // Hero levels come from the plan, not the text. The area starts again with no deaths, while
    // areas 0 to 2 count as completed.
    BattleStatistics resumed(*FromJsonText<BattleStatistics>(text), plan);
    EXPECT_EQ(resumed.CountAreasCompleted(), 3);
    EXPECT_EQ(resumed.CurAreaStats()->GetTotalEnemiesDied(), 0);
    EXPECT_EQ(resumed.GetTotalCurrencyCollected(IDs::CURRENCY_G_COIN), 10.5f);
    EXPECT_EQ(resumed.heroLevelsFixed, plan.heroLevels);
    EXPECT_FALSE(resumed.hasNewRecord);
    // Text without the multiplier must read as 1; a 0 would bring a boss to a halt.
    EXPECT_EQ(FromJsonText<BattleStatistics>("{}")->EnemyMoveSpeedMultiplier(), 1);
}

TEST_F(RunRecordsTest, TheHerosRecordStoresOnlyWhatIsSet) {
    EXPECT_EQ(ToJsonText(HeroRecord()), "{}");
    const std::string text =
        R"({"level":2,"weaponData":{"b":1,"id":4,"r":1,"l":3,"q":1},"passives":{"9":2,"1":1},"skills":{}})";
    const HeroRecord record = *FromJsonText<HeroRecord>(text);
    // The exact text must return: "9" stays before "1", and the empty skills stay apart from the
    // absent talentMods.
    EXPECT_EQ(ToJsonText(record), text);
    EXPECT_TRUE(record.skills && !record.talentMods);
    EXPECT_FALSE(FromJsonText<HeroRecord>(R"({"weaponData": {"b": 999, "id": 1}})")->weaponData);
}

TEST_F(RunRecordsTest, StyleGrowsFasterJustAfterAKill) {
    StylistStats meter;
    meter.Init();
    List<int> gains;
    for (const bool kill : {false, true, true, false}) {
        const int before = meter.point;
        meter.HitEnemy(2, kill, 0.25f);
        gains.push_back(meter.point - before);
    }
    // A hit just after a kill gains a quarter more: 2000 becomes 2500, and 150 becomes 187.5,
    // rounded to 188.
    EXPECT_EQ(gains, List<int>({150, 2000, 2500, 188}));
}

TEST_F(RunRecordsTest, TheRankMovesOneStepAtATimeAndAResetShowsTheBest) {
    StylistStats meter;
    meter.Init();
    // A kill brings 1000 points for each unit of damage here: 10500 is too little for rank D,
    // while the 11000 further down is enough.
    meter.HitEnemy(10.5f, true, 0);
    EXPECT_EQ(meter.curStylist->type, Rank::None) << "it must pass the rank's start by a margin";
    meter.HitEnemy(1000, true, 0);
    EXPECT_EQ(meter.curStylist->type, Rank::D);
    for (int i = 0; i < 10; ++i) meter.Update(0);
    EXPECT_EQ(meter.curStylist->type, Rank::SSS);

    List<bool> bestAtResets;
    EventDispatcher::AddListener<StylistChangedEvent>([&](StylistChangedEvent change) {
        // The second reset finds an empty meter, so newBest is false by then.
        if (change.reset) bestAtResets.push_back(meter.newBest);
    });
    meter.Reset();
    meter.Reset();
    meter.HitEnemy(11, true, 0);
    meter.Update(0.5f);
    // On the scale of point, the 100 are 10000, and 0.5 of 3.5 seconds takes a seventh of them,
    // 1429.
    EXPECT_EQ(meter.point, 11000 - 1429) << "rank D drains 100 points in 3.5 s";
    EXPECT_EQ(bestAtResets, List<bool>({true, false}));
    EXPECT_EQ(meter.highestPoint, 1010500);
    EXPECT_EQ(meter.highestType, Rank::SSS);
}

}  // namespace

}  // namespace BW
