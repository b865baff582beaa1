/*
 * Checks the rules of the endless mode and the boss rush: how a run opens, when its checkpoint is
 * written, what a resume restores, and what a defeat pays and reports. StartSpecial begins a run
 * and ClearUntilArea pushes it on by command, while the test's screens record the picks offered.
 * The checkpoint is a stored pair for each mode, statistics and hero record, which a run writes
 * itself or StoreCheckpoint plants before the start. Defeats are brought about by putting the hero
 * on his last life, killing him and declining the revival.
 */
#include "battle/maps/AreaManager.h"
#include "battle/maps/BattleMap.h"
#include "battle/modes/SpecialBattle.h"
#include "data/enemies/NPCsGroup.h"
#include "data/events/TaskEvents.h"
#include "data/ids/IDs.h"
#include "data/modes/BossRushModeGroup.h"
#include "data/modes/EndlessModeGroup.h"
#include "engine/navigation/Pathfinder.h"
#include "engine/platform/Preferences.h"
#include "framework/storage/PlayerPrefObject.h"
#include "services/local/LocalAnalytics.h"
#include "services/players/GameServices.h"
#include "support/BattleTest.h"

namespace BW {
namespace {

/// The endless mode and the boss rush, on one wide, bare floor that stands in for their block arena.
class SpecialBattleTest : public BattleTest {
protected:
    // The name serves both as the key of the controller in the launch changes and as the label in
    // failure messages.
    static std::string ControllerOf(BattleMode mode) {
        return mode == BattleMode::Endless ? "BattleEndless" : "BattleBossRush";
    }

    // Nulls the plain battle manager and the map, and puts the mode's controller and an open map
    // in their place. The text passes through fmt::format, so literal braces are doubled and the
    // one single pair takes the controller's name.
    void LaunchSpecial(BattleMode mode, std::uint64_t seed = 1) {
        LaunchBattle({.seed = seed,
                      .changes = fmt::format(R"(
            "Battle": {{"BattleManager": null,
                        "{}": {{"m_LevelUpType": "PostAreaLevelUp", "m_ColumnsCreator": "Columns"}}}},
            "Map": null,
            "OpenMap": {{"MapManager": {{"m_Areas": ["OpenArea"], "m_AreaTransition": "TeleportToNextArea"}}}},
            "OpenArea": {{"extends": "Test/OpenArea"}})",
                                             ControllerOf(mode))});
    }

    // Returns once the battle is in its Run state, so callers can read the area and the hero at
    // once.
    void StartSpecial(BattleMode mode, std::uint64_t seed = 1) {
        LaunchSpecial(mode, seed);
        ASSERT_TRUE(RunUntilState(BattleState::Run));
    }

    /// Clears each area by command, until the run fights in the area of that index.
    static void ClearUntilArea(int index) {
        // The condition is polled, and a poll may issue a clear. It holds when the battle is
        // running in the target area, not during the transition to it. The match is by equality,
        // so the targets within one run should go upwards. The time limit grows with the index:
        // area 3 gets 60 * 4 = 240.
        ASSERT_TRUE(RunUntil(
            [index] {
                const bool there = Stats().lastAreaIndex == index;
                if (Fight().IsRunning() && !there) Fight().ClearAreaImmediately();
                return Fight().IsRunning() && there;
            },
            60 * static_cast<float>(index + 1)));
    }

    // Yields the stored object itself, so a test can plant a value through it as well as read what
    // a run saved.
    static GameData::StoredStatistics& SavedStats(BattleMode mode) {
        return *(mode == BattleMode::Endless ? Game().lastEndlessBattleStats : Game().lastBossRushBattleStats);
    }

    static GameData::StoredHero& SavedHero(BattleMode mode) {
        return *(mode == BattleMode::Endless ? Game().lastEndlessHeroProfile : Game().lastBossRushHeroProfile);
    }

    /// A checkpoint at the start of that area, from a hero with a level and a power-up to show for it.
    static void StoreCheckpoint(BattleMode mode, int areaIndex, HeroRecord hero = {.level = 3, .curExp = 250}) {
        // Statistics and hero go in together because a resume needs both: good statistics beside a
        // default hero record start a fresh run. The values 321 and 400 are the ones the resume
        // test looks for.
        auto stats = MakeShared<BattleStatistics>();
        stats->lastAreaIndex = areaIndex;
        stats->elapsedTime = 321;
        stats->AddCurrencyCollected(IDs::CURRENCY_G_COIN, 400);
        SavedStats(mode).SetValue(stats);
        SavedHero(mode).SetValue(hero);
    }
};

TEST_F(SpecialBattleTest, TheRunLevelIsThePlayerLevelOverTwoAndAHalfAndAtLeastOne) {
    // The quotient is cut down: 4 / 2.5 = 1.6 gives 1, and 5 / 2.5 = 2 gives 2. Player level 1
    // gives 0.4, which the minimum lifts to 1.
    const std::pair<int, int> cases[] = {{1, 1}, {4, 1}, {5, 2}, {10, 4}, {20, 8}};
    for (const auto& [playerLevel, runLevel] : cases)
        EXPECT_EQ(GamePlay::SpecialBattle::SpecialModeLevel(playerLevel), runLevel) << "player level " << playerLevel;
}

TEST_F(SpecialBattleTest, AFreshEndlessRunGivesALifeToSpareAndOpensWithTheStarterPickThenOneLevel) {
    StartSpecial(BattleMode::Endless);
    EXPECT_EQ(Fight().Mode(), BattleMode::Endless);
    EXPECT_EQ(Stats().lastAreaIndex, 0);
    EXPECT_EQ(Hero().record.bonusLive, 1);
    EXPECT_GE(Stats().areaStats.Count(), 30);
    EXPECT_EQ(LocalAnalytics::Events("map_endless_started").Count(), 1);

    // The order is what counts: the starter pick has come while no level pick has, and one level
    // pick follows within the next 1.1 seconds.
    ASSERT_TRUE(RunUntil([] { return Screens().starterPicks == 1; }, 5));
    EXPECT_TRUE(Screens().powerUpPicks.empty());
    RunSeconds(1.1f);
    EXPECT_EQ(Screens().powerUpPicks, List<int>{1});

    // Later areas offer neither.
    ClearUntilArea(1);
    // This is longer than the 1.1 seconds the opening level pick was given, so a repeated offer
    // would have time to show.
    RunSeconds(3);
    EXPECT_EQ(Screens().starterPicks, 1);
}

TEST_F(SpecialBattleTest, ABossRushRunHasNoLifeToSpareAndMeetsEveryBossOnceInOneWaveAnArea) {
    StartSpecial(BattleMode::BossRush);
    EXPECT_EQ(Hero().record.bonusLive, 0);
    std::set<int> bosses;
    // The waves of the whole plan are in the statistics from the start, so the bosses can be
    // gathered without fighting through the areas.
    for (const Shared<AreaStatistics>& area : Stats().areaStats) {
        // This check is fatal because the next line reads the first wave.
        ASSERT_EQ(area->wavesStats.Count(), 1) << "area " << area->areaId;
        for (const int id : area->wavesStats.front()->enemiesOrder) bosses.insert(id);
    }
    for (const Ref<EnemyData>& enemy : Game().NPCsGroup().GetEnemies()) {
        // The expected bosses come from the enemy data, so a boss added there has to turn up in
        // the plan too.
        if (enemy->definition->type == IDs::EnemyType::E_BOSS)
            EXPECT_TRUE(bosses.contains(enemy->Id())) << enemy->definition->name;
    }
}

TEST_F(SpecialBattleTest, OnlyAnEndlessHeroOnHisLastLifeMayFindALife) {
    for (const BattleMode mode : {BattleMode::Endless, BattleMode::BossRush}) {
        StartSpecial(mode);
        int drops = 0;
        // The answer is a matter of chance, so it is asked many times. The cast to a reference
        // throws std::bad_cast if the running battle is no SpecialBattle.
        for (int i = 0; i < 2000; ++i) drops += dynamic_cast<GamePlay::SpecialBattle&>(Fight()).CanDropLife() ? 1 : 0;
        EXPECT_EQ(drops, 0) << ControllerOf(mode) << " with " << Hero().GetLives() << " lives";

        // One death short of the maximum leaves the last life. The count goes on from the loop
        // above, which was expected to add nothing.
        Hero().record.deathCount = Hero().GetMaxLives() - 1;
        for (int i = 0; i < 2000; ++i) drops += dynamic_cast<GamePlay::SpecialBattle&>(Fight()).CanDropLife() ? 1 : 0;
        if (mode == BattleMode::Endless) {
            EXPECT_GT(drops, 0);
            // One in a hundred of 2000 tries is about 20, so a limit of 60 leaves room for chance
            // and still catches a much higher rate.
            EXPECT_LT(drops, 60) << "about one kill in a hundred";
        } else {
            EXPECT_EQ(drops, 0);
        }
    }
}

// The checkpoint

TEST_F(SpecialBattleTest, TheCheckpointIsFirstWrittenAtTheFourthAreaAndHoldsTheStateOfItsStart) {
    StartSpecial(BattleMode::Endless);
    // Indexes count from zero: 2 is the third area, where nothing is stored yet, and 3 is the
    // fourth.
    ClearUntilArea(2);
    EXPECT_FALSE(SavedStats(BattleMode::Endless).Value());

    ClearUntilArea(3);
    const Shared<BattleStatistics> stored = SavedStats(BattleMode::Endless).Value();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->lastAreaIndex, 3);
    // Plain numbers are kept here, not the stored objects, so a later change to those objects
    // would show against them.
    const float gold = stored->GetCurrenciesCollected().ValueOr(IDs::CURRENCY_G_COIN, 0);
    const int level = SavedHero(BattleMode::Endless).Value().level;

    // What happens after the checkpoint stays out of it.
    Fight().Collect(LootType::Gold, 500);
    // The live statistics and the live hero record have both changed by now. A checkpoint that
    // shared either object with the run would change with them.
    Hero().record.level += 2;
    EXPECT_EQ(SavedStats(BattleMode::Endless).Value()->GetCurrenciesCollected().ValueOr(IDs::CURRENCY_G_COIN, 0), gold);
    EXPECT_EQ(SavedHero(BattleMode::Endless).Value().level, level);
}

TEST_F(SpecialBattleTest, ARunLeftInALateAreaResumesAtItsCheckpointAsOftenAsItIsLeftAndPaysOnce) {
    for (const BattleMode mode : {BattleMode::Endless, BattleMode::BossRush}) {
        StoreCheckpoint(mode, 3, {.level = 3, .curExp = 250, .passives = {{1, 2}}, .deathCount = 1, .bonusLive = 1});
        // Read before the runs begin, because each of the three collects gold and the balance may
        // rise just once, at the end.
        const int goldBefore = Currencies().Value(IDs::CURRENCY_G_COIN);

        // Leaving from the pause keeps the checkpoint; so does the game being killed.
        for (const bool relaunch : {false, true, false}) {
            // The first round starts from the planted checkpoint, the second after the game is
            // killed, and the third straight from a run that was left.
            if (relaunch) KillAndRelaunch();
            StartSpecial(mode);
            EXPECT_EQ(Stats().lastAreaIndex, 3) << ControllerOf(mode);
            EXPECT_EQ(Stats().elapsedTime, 321);
            EXPECT_EQ(Stats().GetCurrenciesCollected().ValueOr(IDs::CURRENCY_G_COIN, 0), 400);
            EXPECT_EQ(Hero().record.level, 3);
            EXPECT_EQ(Hero().record.passives.ValueOr(1, 0), 2);
            EXPECT_EQ(Hero().record.deathCount, 1);
            EXPECT_EQ(Hero().record.bonusLive, 1);
            // Areas 0 to 2 count as cleared although this run did not fight in them. Area 3, where
            // the checkpoint stands, has to be fought again.
            for (int area = 0; area < 3; ++area) EXPECT_TRUE(Stats().areaStats[area]->IsCleared()) << area;
            EXPECT_FALSE(Stats().areaStats[3]->IsCleared());

            // This progress must vanish when the run is left: the next round expects 400 gold and
            // level 3 again.
            Fight().Collect(LootType::Gold, 500);
            Hero().record.level = 9;
        }

        // The end pays the checkpoint's loot and what came after it in this run, once, and forgets the run.
        Hero().record.deathCount = Hero().GetMaxLives() - 1;
        Fight().KillPlayer();
        // The callback is empty until a revival is offered, some time after the death, so it has
        // to be awaited before it can be called. Declining is what leads to the payment checked
        // below.
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Screens().declineRevival); }, 8));
        Screens().declineRevival();
        // The checkpoint's 400 and the 500 of the last round make 900. If the two rounds left
        // earlier were paid as well, it would be 1900.
        EXPECT_EQ(Currencies().Value(IDs::CURRENCY_G_COIN), goldBefore + 900) << ControllerOf(mode);
        EXPECT_FALSE(SavedStats(mode).Value());
        EXPECT_EQ(SavedHero(mode).ToString(), "{}");
    }
}

TEST_F(SpecialBattleTest, AChestPickedUpBeforeTheCheckpointIsStillPaidForAfterTheGameIsKilled) {
    StartSpecial(BattleMode::Endless);
    ClearUntilArea(1);
    // The chest is taken in area 1 and the checkpoint is written at index 3, so after the kill it
    // can be known from the stored statistics alone.
    Fight().Collect(LootType::Chest, 1);
    ClearUntilArea(3);

    KillAndRelaunch();
    StartSpecial(BattleMode::Endless);
    ASSERT_EQ(Stats().lastAreaIndex, 3);
    // GetChestDrop answers through both references. Just the collected number matters here.
    int collected = 0, planned = 0;
    Stats().GetChestDrop(collected, planned);
    EXPECT_EQ(collected, 1);

    Hero().record.deathCount = Hero().GetMaxLives() - 1;
    Fight().KillPlayer();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Screens().declineRevival); }, 8));
    Screens().declineRevival();
    // The optional must hold a value before the next line dereferences it. An empty list inside it
    // would mean that the end came but the chest paid nothing.
    ASSERT_TRUE(Stats().rescueRewardsClaimed.has_value());
    EXPECT_FALSE(Stats().rescueRewardsClaimed->empty()) << "the chest's reward";
}

TEST_F(SpecialBattleTest, ACheckpointThatIsTooEarlyOutsideThePlanOrHalfUnreadableStartsAFreshRun) {
    struct Case {
        const char* what;
        int areaIndex;
        HeroRecord hero;
    };
    // Index 1 lies below the first checkpoint at 3, and 999 lies past the plan. The last case has
    // a valid index, so there the default hero record alone must cause the fresh start.
    const Case cases[] = {
        {"an area before the first checkpoint", 1, {.level = 3}},
        {"an area past the plan", 999, {.level = 3}},
        {"a hero that was lost", 3, {}},
    };
    for (const BattleMode mode : {BattleMode::Endless, BattleMode::BossRush}) {
        for (const Case& checkpoint : cases) {
            // Plants the pair anew for each case, so nothing the run before has stored decides the
            // outcome.
            StoreCheckpoint(mode, checkpoint.areaIndex, checkpoint.hero);
            StartSpecial(mode);
            EXPECT_EQ(Stats().lastAreaIndex, 0) << ControllerOf(mode) << ", " << checkpoint.what;
            EXPECT_EQ(Stats().GetCurrenciesCollected().ValueOr(IDs::CURRENCY_G_COIN, 0), 0);
            EXPECT_EQ(Hero().record.level, 0);
        }
    }
}

TEST_F(SpecialBattleTest, AnUnreadableCheckpointStartsAFreshRun) {
    // The JSON breaks off after elapsedTime, while the hero beside it is whole, so the fresh start
    // follows from the statistics. The text goes straight into the preferences, past the stored
    // object, and the game is relaunched to start from them.
    Preferences::SetString("LastEndlessBattleStatsJson", R"({"lastAreaIndex": 4, "elapsedTime": )");
    SavedHero(BattleMode::Endless).SetValue({.level = 3});
    KillAndRelaunch();
    StartSpecial(BattleMode::Endless);
    EXPECT_EQ(Stats().lastAreaIndex, 0);
    EXPECT_EQ(Hero().record.level, 0);
}

// The end of a run

TEST_F(SpecialBattleTest, ADefeatRecordsTheAreasPassedBeforeTheOneLostAndReportsItsScore) {
    struct Case {
        BattleMode mode;
        const char* defeated;
        const char* board;
        /// The best score after a defeat in the third area: the endless mode also reports each area as it starts.
        int bestOverAreaId;
        int areasCounted;
    };
    const Case cases[] = {
        {BattleMode::Endless, "map_endless_defeated", "endless", 2, 2},
        {BattleMode::BossRush, "map_bossrush_defeated", "boss_rush", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ControllerOf(c.mode));
        SignIn();
        StartSpecial(c.mode);
        // Listening begins before the clears, or the reports from the first two areas would be
        // missed.
        const auto tasks = Heard<TaskReportedEvent>();
        ClearUntilArea(2);
        // Read while the run stands in the area it is about to lose. The records hold the last
        // area passed, hence areaId - 1 below, while the defeat event names the lost area itself.
        const int areaId = Stats().CurAreaStats()->areaId;
        int cleared = 0;
        // Sums the values of the clear-area reports, since one report may stand for more than one
        // area. Other task types add nothing.
        for (const TaskReportedEvent& task : *tasks) cleared += task.taskType == IDs::TASK_CLEAR_AREAS ? task.value : 0;
        EXPECT_EQ(cleared, c.areasCounted);

        Hero().record.deathCount = Hero().GetMaxLives() - 1;
        Fight().KillPlayer();
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Screens().declineRevival); }, 8));
        Screens().declineRevival();
        RunSeconds(0.5f);

        // The cast to the base type lets both arms of the conditional settle on one type, as the
        // two groups are of different classes.
        const SpecialModeGroup& group = c.mode == BattleMode::Endless
                                            ? static_cast<const SpecialModeGroup&>(Game().EndlessModeGroup())
                                            : Game().BossRushModeGroup();
        EXPECT_EQ(group.GetLastestRecord().areaId, areaId - 1);
        EXPECT_EQ(group.GetHighestRecord().areaId, areaId - 1);
        const List<Json> defeats = LocalAnalytics::Events(c.defeated);
        ASSERT_EQ(defeats.Count(), 1);
        EXPECT_EQ(defeats.front()["area_id"].AsText(), std::to_string(areaId));

        // Filled by the callback, which need not have run when the call returns. An empty optional
        // means that no score has come yet, so the wait polls it.
        std::optional<Score> best;
        GameServices::LoadLocalUserScore(c.board,
                                         [&](const std::string&, const std::optional<Score>& score) { best = score; });
        ASSERT_TRUE(RunUntil([&] { return best.has_value(); }, 2));
        // With an areaId of 3, the endless board shows 3 * 10 + 2 = 32 and the boss rush board 30.
        EXPECT_EQ(best->value, areaId * 10 + c.bestOverAreaId);
    }
}

TEST_F(SpecialBattleTest, TheBossRushFitsThePathGridToEachNewArena) {
    StartSpecial(BattleMode::BossRush);
    // Waits until just after the start countdown before the arena and the path grid are compared.
    RunSeconds(Battle::BATTLE_START_COUNTDOWN + 0.1f);
    const Ref<AreaManager> area = BattleMap::Instance()->CurrentArea();
    const GridGraph& graph = Pathfinder::Active()->Graphs().front();
    EXPECT_EQ(graph.Center(), area->CenterWorldPos());
    EXPECT_EQ(graph.Width(), 80);
}

}  // namespace
}  // namespace BW
