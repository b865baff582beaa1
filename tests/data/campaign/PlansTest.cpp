/*
 * Feeds small JSON tables to the planners of waves, hero levels and block layouts and compares the
 * plans with numbers worked out by hand. Nearly all the sums rest on the enemy prices set in the
 * constructor. Areas are built alone through Build, or as part of a campaign map, an endless run
 * or a boss rush, each of which also adds up spawn points to place the hero levels. The last test
 * stands apart and covers reading and editing a block map.
 */
#include "data/campaign/MapDefinition.h"
#include "data/config/LocalSaver.h"
#include "data/modes/BlockMap.h"
#include "data/modes/BossRushModeBuild.h"
#include "data/modes/EndlessModeBuild.h"
#include "data/settings/GameSettings.h"
#include "support/EngineTest.h"

namespace BW {

namespace {

using Counts = OrderedMap<int, int>;

/// Has two small enemies and three bosses.
class PlansTest : public EngineTest {
protected:
    // The prices behind the sums below: enemy 1 costs 4 and enemy 2 costs 1, while the bosses 3, 4
    // and 5 cost 10, 20 and 30.
    PlansTest() {
        Assets::Put("Data/EnemiesV2", R"([{"id": 1, "type": 1, "spawnPt": 4}, {"id": 2, "type": 1, "spawnPt": 1},
            {"id": 3, "type": 2, "spawnPt": 10}, {"id": 4, "type": 2, "spawnPt": 20}, {"id": 5, "type": 2, "spawnPt": 30}])");
    }

    // Returns the waves by value, because the area that owns them ends with this call.
    static List<WaveDefinition> Build(std::string_view json) {
        AreaDefinition area = *FromJsonText<AreaDefinition>(json);
        area.BuildWaves();
        return area.tempWaves;
    }

    static List<int> Sizes(const List<WaveDefinition>& waves) {
        List<int> sizes;
        for (const WaveDefinition& wave : waves) sizes.push_back(wave.GetEnemiesOrder().Count());
        return sizes;
    }
};

TEST_F(PlansTest, TheCarryOfAWaveIsGivenToEveryLaterOne) {
    // No wave can spend exactly 10 on enemies that cost 4, so the waves differ in size, but the
    // area as a whole comes out even: 2 + 3 + 3 + 2 = 10 enemies cost 40, which is 4 waves of 10.
    // Without totalWaves there is no wave at all.
    EXPECT_EQ(Sizes(Build(R"({"totalWaves": 4, "spawnPtBase": 10, "enemiesId": [1]})")), List<int>({2, 3, 3, 2}));
    EXPECT_TRUE(Build(R"({"spawnPtBase": 10, "enemiesId": [1]})").empty());
}

TEST_F(PlansTest, FixedEnemiesAreFreeAndTheOthersFillTheBudget) {
    const WaveDefinition wave =
        Build(R"({"totalWaves": 1, "spawnPtBase": 1, "enemiesId": [3, 1], "enemiesFixedNumber": [2]})")[0];
    // The two fixed bosses are not charged to the budget of 1, and one enemy is bought although it
    // costs 4. The actual cost covers them all: 2 x 10 + 4 = 24.
    EXPECT_EQ(List<int>({wave.enemiesTotal.At(3), wave.enemiesTotal.At(1), wave.actualSpawnPt}), List<int>({2, 1, 24}));
    EXPECT_EQ(Sizes(Build(R"({"totalWaves": 1, "enemiesId": [3], "enemiesFixedNumber": [2]})")), List<int>({0}));

    // A missing ratio list and an empty one are different cases. Without the key the whole budget
    // goes to enemy 2, 90 for 1 point each; with an empty list both enemies turn up.
    EXPECT_EQ(Build(R"({"totalWaves": 1, "spawnPtBase": 90, "enemiesId": [1, 2]})")[0].enemiesTotal, (Counts{{2, 90}}));
    EXPECT_EQ(Build(R"({"totalWaves": 1, "spawnPtBase": 90, "enemiesId": [1, 2], "enemiesRatio": []})")[0]
                  .enemiesTotal.Count(),
              2);

    // The test enemy replaces whatever the area asks for, so this has to stay the last step: any
    // wave built after it would hold three of enemy 4.
    GameSettings::TestEnemy() = {.enabled = true, .enemyId = IDs::EnemyID{4}, .number = 3};
    EXPECT_EQ(Build(R"({"totalWaves": 1, "spawnPtBase": 5, "enemiesId": [1]})")[0].enemiesTotal, (Counts{{4, 3}}));
}

TEST_F(PlansTest, HeroLevelsCloseAtTheMarkedAreas) {
    Assets::Put("Data/Areas", R"([{"mapId": 1, "totalWaves": 1, "spawnPtBase": 10, "enemiesId": [1]},
        {"mapId": 1, "totalWaves": 2, "spawnPtBase": 8, "spawnPtGrow": 50, "levelUp": true}, {"mapId": 1, "totalWaves": 1, "spawnPtBase": 30}])");
    MapDefinition& map = *DataCollection::Instance().GetMap(1);
    // The planned cost is 10 for the first area, 8 + 12 for the second, whose second wave grows by
    // 50 percent, and 30 for the third. The level mark on the second area closes at 10 + 20 = 30.
    EXPECT_EQ(map.CalcTotalSpawnPt(), 60);
    EXPECT_EQ(map.levelUps, List<float>({30}));
    map.GetFirstArea()->BuildWaves();
    // Once the first area is built, its real cost takes the place of the planned 10: three enemies
    // at 4 make 12, so the total rises by 2.
    EXPECT_EQ(map.CalcTotalSpawnPt(), 62);
}

TEST_F(PlansTest, AnEndlessRunDrawsOnOneStock) {
    Assets::Put("Data/EndlessModeEnemies", R"([{"enemyId": 1, "area": 1, "spawnPt": 5, "reserved": 2},
        {"enemyId": 3, "area": 1, "spawnPt": 1, "reserved": 99}, {"enemyId": 2, "area": 3, "spawnPt": 1, "reserved": 99}])");
    Assets::Put("Data/EndlessModeAreas", R"([{"areaId": 1, "totalWaves": 1, "spawnPtBase": 50},
        {"areaId": 2, "totalWaves": 2, "spawnPtBase": 50, "bossesId": [4], "levelUp": true},
        {"areaId": 3, "totalWaves": 4, "spawnPtBase": 10, "spawnPtGrow": 15, "levelUp": true}])");
    EndlessModeBuild plan;
    // The second pass shows that Init refills the stock and clears levels and totals; leftovers
    // from the first run would change every number here.
    for (int run = 0; run < 2; ++run) {
        plan.Init(2, 3);
        EXPECT_EQ(plan.areasBuild[0].waves[0].enemiesTotal, (Counts{{1, 3}})) << "the stock allows one draw more";
        EXPECT_EQ(Sizes(plan.areasBuild[1].waves), List<int>({0, 1}));
        EXPECT_TRUE(plan.areasBuild[1].bossArea);
        // Waves grow by 15 percent of the base, not of the wave before: 10, 11.5, 13 and 14.5, of
        // which the whole enemies at 1 point each remain.
        EXPECT_EQ(Sizes(plan.areasBuild[2].waves), List<int>({10, 11, 13, 14}));
        // Each entry holds the points since the previous level, not a running total. The first
        // area gives 3 x 5 = 15, the boss area adds nothing, and the third gives 10 + 11 + 13 + 14
        // = 48, together 63.
        EXPECT_EQ(plan.heroLevels, List<float>({15, 48}));
        EXPECT_EQ(plan.totalSpawnPt, 63);
    }

    LocalSaver::SetTestEndlessMap(true);
    plan.Init(2, 3);
    EXPECT_EQ(Sizes(plan.areasBuild[2].waves), List<int>({2, 2, 2, 2}));
}

TEST_F(PlansTest, ABossRushLevelsByItsBosses) {
    Assets::Put(
        "Data/BossRushMode",
        R"([{"bossesId": [3]}, {"bossesId": [4]}, {"bossesId": [5], "levelUp": true}, {}, {"bossesId": [3, 3]}])");
    BossRushModeBuild plan;
    plan.Init(7);
    // Here bosses do carry points: 10 + 20 + 30 = 60 up to the mark. The two bosses after it add
    // 20 to the total but close no further level.
    EXPECT_EQ(plan.heroLevels, List<float>({60}));
    EXPECT_EQ(plan.totalSpawnPt, 80);
    EXPECT_FALSE(plan.areasBuild[3].bossArea);
    EXPECT_EQ(plan.areasBuild[4].waves[0].enemiesTotal, (Counts{{3, 2}}));
}

TEST_F(PlansTest, ALayoutIsDrawnWithItsFarSideOnTop) {
    auto layouts = *FromJsonText<BlockMapCollection>(R"({"blockMaps": [{"id": 7, "grid": ["#B S", "H^O."]}]})");
    BlockMap& layout = *layouts.blockMaps[0];
    // The last string of the grid is row y = 0, so H in the second string sits at the origin and S
    // in the first lies at y = 1. A blank is a hole with no block.
    EXPECT_EQ(layout.GetBlock({0, 0})->type, Block::Type::Hero);
    EXPECT_EQ(layout.GetBlock({3, 1})->type, Block::Type::Sentry);
    EXPECT_FALSE(layout.Contain({2, 1}));
    EXPECT_EQ(layout.CountStandableBlock(), 5);

    layout.SetBlock({2, 1}, Block::Type::Empty);
    layout.SetBlock({0, 0}, Block::Type::Empty);
    layout.SetBlock({1, 0}, Block::Type::Boss);
    // Seven blocks at first. Emptying the hole adds none, emptying the origin removes one, and the
    // third call replaces a block by a second boss, which leaves six.
    EXPECT_EQ(List<int>({layout.blocks.Count(), layout.CountBlock(Block::Type::Boss)}), List<int>({6, 2}));
    EXPECT_EQ(layouts.AddNewBlockMap()->id, 8);
    // An unknown character fails the whole layout instead of leaving a hole.
    EXPECT_FALSE(FromJsonText<BlockMap>(R"({"grid": ["#?"]})"));
}

}  // namespace

}  // namespace BW
