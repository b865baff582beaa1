/*
 * Checks how a battle runs over time: deaths and respawns, pick-ups, waves, and what becomes of
 * characters who fall or are walled in. Each test starts a battle first, sets up its own case on
 * top of it, acts, and then steps time forward with RunSeconds, RunFrames or RunUntil until the
 * outcome can be read from Stats(), Screens() or the pools. Delays are bracketed by two checks,
 * one just before the moment and one just after it. Where state changes are counted, listening
 * begins after the start, so that the start itself is not counted.
 */
#include "battle/loot/Loot.h"
#include "battle/loot/LootChest.h"
#include "battle/maps/AreaManager.h"
#include "battle/maps/BattleMap.h"
#include "data/campaign/MapsGroup.h"
#include "data/enemies/NPCsGroup.h"
#include "data/events/BattleEvents.h"
#include "data/events/TaskEvents.h"
#include "data/ids/IDs.h"
#include "data/settings/GameSettings.h"
#include "engine/navigation/Pathfinder.h"
#include "engine/scene/Scenes.h"
#include "support/BattleTest.h"

namespace BW {
namespace {

class BattleFlowTest : public BattleTest {
protected:
    /// An id of a robot that walks and shoots.
    static int Robot() { return Game().NPCsGroup().GetEnemies().front()->Id(); }

    // The offset is measured from where the hero stands at the call, so its length is the distance
    // that the pick-up range is tested against.
    static Ref<Loot> DropAt(LootType type, Vec3 offset, float value = 1) {
        const Ref<Loot> loot = Pools().SpawnLoot(type, HeroPosition() + offset);
        loot->Init(type, value);
        return loot;
    }

    static int PicksOffered() { return Screens().powerUpPicks.Count(); }

    /// Four walls, head high, round a square of ground 2.6 m across, out of which nothing can walk.
    void BuildPen(Vec3 middle) {
        // Each wall's centre is 1.5 m from the middle and the wall is 0.4 m thick, so the inner
        // faces are at 1.3 m. A length of 3.4 m reaches the outer faces at 1.7 m, which closes the
        // corners.
        for (const auto& [offset, size] : {std::pair{Vec3(1.5f, 1, 0), Vec3(0.4f, 2, 3.4f)},
                                           {Vec3(-1.5f, 1, 0), Vec3(0.4f, 2, 3.4f)},
                                           {Vec3(0, 1, 1.5f), Vec3(3.4f, 2, 0.4f)},
                                           {Vec3(0, 1, -1.5f), Vec3(3.4f, 2, 0.4f)}}) {
            // Doubled braces come out of fmt as single ones; the plain pairs take the size.
            Spawn(fmt::format(R"({{"layer": "Obstacle", "BoxCollider": {{"size": [{}, {}, {}]}}}})", size.x, size.y,
                              size.z))
                ->SetPosition(middle + offset);
        }
        // The scan comes after all four walls stand, so that the graph takes in the whole pen.
        BattleMap::Instance()->CurrentArea()->ScanPathFinding();
    }
};

// The hero and his deaths

TEST_F(BattleFlowTest, ADeathWithALifeLeftRespawnsTheHeroThreeAndAHalfSecondsLater) {
    StartQuietBattle();
    // With a single life the death would end in Defeat instead of Idle.
    ASSERT_GE(Hero().GetLives(), 2);
    const auto changes = Heard<BattleStateChangedEvent>();
    Fight().KillPlayer();
    ASSERT_TRUE(RunUntilState(BattleState::Idle));

    // Time is counted from the moment Idle is reached: 3.4 s is still too early, and 3.6 s is past
    // the respawn.
    RunSeconds(3.4f);
    EXPECT_EQ(Fight().CurState(), BattleState::Idle);
    RunSeconds(0.2f);
    EXPECT_EQ(Fight().CurState(), BattleState::Run);
    EXPECT_FALSE(Hero().IsDead());
    // One change to Idle and one back to Run.
    EXPECT_EQ(changes->Count(), 2);
}

TEST_F(BattleFlowTest, ADeathWithNoLifeLeftLosesTheBattleAndSavesItWhenTheRevivalIsDeclined) {
    StartQuietBattle();
    // Leaves exactly one life: out of three, two would be spent, and the next death takes the
    // last.
    Hero().record.deathCount = Hero().GetMaxLives() - 1;
    Fight().KillPlayer();
    ASSERT_TRUE(RunUntilState(BattleState::Defeat));

    // The callback is empty until the revival is offered, which happens some time after Defeat, so
    // it must be waited for before it is called.
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Screens().declineRevival); }, 4));
    const auto tasks = Heard<TaskReportedEvent>();
    Screens().declineRevival();
    EXPECT_FALSE(tasks->empty()) << "the results were saved";
}

TEST_F(BattleFlowTest, TwoStartsOfTheHeroLeaveOneHandlerOfItsDeath) {
    StartQuietBattle();
    // A handler left over from the first start would answer the same death a second time.
    Fight().InitPlayer(HeroPosition(), false);
    const auto changes = Heard<BattleStateChangedEvent>();
    Fight().KillPlayer();
    ASSERT_TRUE(RunUntilState(BattleState::Idle));
    // Gives a late second change the chance to show, yet stays well short of the respawn, which
    // would add a change of its own.
    RunFrames();
    EXPECT_EQ(changes->Count(), 1);
}

// What is picked up

TEST_F(BattleFlowTest, GoldIsRaisedByItsBonusAndGemsAreNot) {
    StartQuietBattle();
    // The bonus is a percentage: 10 gold become 10 * 1.5 = 15, while 10 gems stay 10.
    Stats().moreGoldDrop = 50;
    Fight().Collect(LootType::Gold, 10);
    Fight().Collect(LootType::Gem, 10);
    EXPECT_EQ(Stats().GetTotalCurrencyCollected(IDs::CURRENCY_G_COIN), 15);
    EXPECT_EQ(Stats().GetTotalCurrencyCollected(IDs::CURRENCY_V_COIN), 10);
}

TEST_F(BattleFlowTest, ALevelUpOffersItsPickAShortWhileLater) {
    StartQuietBattle();
    // Enough experience for level 3 in one go, which still makes a single entry in powerUpPicks,
    // with a value of at least 2.
    Fight().Collect(LootType::BattleExp, Stats().CalcBattleExpToLevel(3));
    RunSeconds(0.7f);
    EXPECT_EQ(PicksOffered(), 0);
    RunSeconds(0.2f);
    ASSERT_EQ(PicksOffered(), 1);
    EXPECT_GE(Screens().powerUpPicks.front(), 2);
}

TEST_F(BattleFlowTest, APickThatIsStillToComeIsForgottenWhenTheBattleStartsAgain) {
    StartQuietBattle();
    Fight().Collect(LootType::BattleExp, Stats().CalcBattleExpToLevel(3));
    Fight().Collect(LootType::Secret, 1);
    // Replay comes before any time has passed, so both picks are still pending. The second that
    // follows is longer than the 0.9 s within which a level-up is offered.
    Fight().Replay();
    RunSeconds(1);
    EXPECT_EQ(PicksOffered(), 0);
    EXPECT_EQ(Screens().cardPicks, 0);
}

TEST_F(BattleFlowTest, LeavingTheSceneWithAPickToComeAndThenChangingTheSettingsIsHarmless) {
    StartQuietBattle();
    Fight().Collect(LootType::BattleExp, Stats().CalcBattleExpToLevel(3));
    Fight().Collect(LootType::Secret, 1);
    Assets::Put("Scenes/Elsewhere", "{}");
    // The battle's scene goes while both picks are pending, and the second after it lets their
    // delay run out.
    Scenes::LoadNow("Elsewhere");
    RunSeconds(1);

    auto& landscape = GameSettings::Graphic().landscape;
    // Flipped twice, so that the value really changes each time and ends as it began. Nothing is
    // expected afterwards: the test passes by getting through without a failure.
    landscape.SetValue(!landscape.Value());
    landscape.SetValue(!landscape.Value());
    RunFrames();
}

TEST_F(BattleFlowTest, LootComesOnlyFromWithinItsRange) {
    StartQuietBattle();
    // The range ends between 4.9 and 5 m. The two lie on opposite sides of the hero, so the far
    // one does not lie on the near one's way.
    const Ref<Loot> near = DropAt(LootType::Gold, {4.9f, 0, 0});
    const Ref<Loot> far = DropAt(LootType::Gold, {-5.0f, 0, 0});
    RunSeconds(0.15f);
    EXPECT_TRUE(near->IsFlying());
    EXPECT_FALSE(far->IsFlying());
    RunSeconds(0.3f);
    EXPECT_FALSE(near->Owner().IsActive());
    // Each is worth 1, so a total of 1 shows that the far one added nothing.
    EXPECT_EQ(Stats().GetTotalCurrencyCollected(IDs::CURRENCY_G_COIN), 1);
}

TEST_F(BattleFlowTest, AForcedFlightTakesHalfASecondAtLeast) {
    StartQuietBattle();
    const Ref<Loot> loot = DropAt(LootType::Gem, {0, 0, 2});
    // From 2 m away this still takes between 0.45 and 0.55 s, though the gold in the range test is
    // in within 0.45 s from more than twice as far.
    loot->ForceCollect();
    RunSeconds(0.45f);
    EXPECT_TRUE(loot->Owner().IsActive());
    RunSeconds(0.1f);
    EXPECT_FALSE(loot->Owner().IsActive());
    EXPECT_EQ(Stats().GetTotalCurrencyCollected(IDs::CURRENCY_V_COIN), 1);
}

TEST_F(BattleFlowTest, AChestRunsOutUnlessAnotherChestBuysItTime) {
    StartQuietBattle();
    // About 42 m from the hero, far out of pick-up range, so only its time can end it.
    const auto chest = DropAt(LootType::Chest, {30, 0, 30}).As<LootChest>();
    ASSERT_TRUE(chest);
    const float lifetime = chest->Duration();
    // Waits until less than a fifth is left: with half a lifetime added, that stays below 0.7 of
    // the whole, so the gain would show in full even if the time were capped at one lifetime.
    ASSERT_TRUE(RunUntil([&] { return chest->TimeLeft() < lifetime * 0.2f; }, lifetime));

    const float left = chest->TimeLeft();
    // Collected directly, with no second chest on the ground; this is the one that the count at
    // the end finds.
    Fight().Collect(LootType::Chest, 1);
    EXPECT_NEAR(chest->TimeLeft(), left + lifetime / 2, 0.01f);

    ASSERT_TRUE(RunUntil([&] { return !chest->Owner().IsActive(); }, lifetime));
    int collected = 0, planned = 0;
    Stats().GetChestDrop(collected, planned);
    EXPECT_EQ(collected, 1) << "the chest that ran out counts for nothing";
}

// The waves

TEST_F(BattleFlowTest, AWaveComesInBatchesAQuarterOfASecondApart) {
    StartBattle();
    const int robot = Robot();
    PlanWaves(0, {List<int>(5, robot)});
    ProtectHero();
    List<float> spawnTimes;
    // The event also tells of other changes, so a time is noted only when the spawn total has
    // outgrown the list.
    EventDispatcher::AddListener<BattleStatisticsChangedEvent>([&](BattleStatisticsChangedEvent) {
        if (Stats().GetCurTotalEnemiesSpawned() > spawnTimes.Count()) spawnTimes.push_back(Time::Elapsed());
    });
    ASSERT_TRUE(RunUntil([&] { return spawnTimes.Count() == 5; }));

    // Batches of two or three: a quarter of a second between portals, and half a second more between batches.
    int batchGaps = 0;
    for (int i = 1; i < 5; ++i) {
        // Rounding to hundredths takes out small timing errors. Both 0.25 and 0.75 are exact in a
        // float, so they can be compared with ==.
        const float gap = std::round((spawnTimes[i] - spawnTimes[i - 1]) * 100) / 100;
        EXPECT_TRUE(gap == 0.25f || gap == 0.75f) << gap;
        batchGaps += gap == 0.75f;
    }
    // Five robots split as 2+3 or 3+2 have one long gap, and as 2+2+1 they have two.
    EXPECT_TRUE(batchGaps == 1 || batchGaps == 2) << batchGaps;
}

TEST_F(BattleFlowTest, ClearingAnAreaByCommandEndsItThoughSomeOfItsEnemiesNeverCame) {
    StartBattle();
    const int robot = Robot();
    PlanWaves(0, {List<int>(4, robot), List<int>(6, robot)});
    ProtectHero();
    // Two of the ten are enough to be in the middle of the first wave, with the second wave still
    // to come.
    ASSERT_TRUE(RunUntil([] { return Stats().GetCurTotalEnemiesSpawned() >= 2; }));
    Fight().ClearAreaImmediately();
    EXPECT_TRUE(RunUntil([] { return Stats().lastAreaIndex == 1; }, 20));
    EXPECT_TRUE(Stats().areaStats[0]->IsCleared());
}

TEST_F(BattleFlowTest, ATestRunOfABossAreaIsFoughtToTheEndOnTheGroundOfTheTestScenes) {
    GameSettings::TestMap() = {.enabled = true, .mapId = 3, .areaId = 4};
    // A fatal failure inside a helper only leaves that helper; the wrapper makes it end this test
    // too.
    ASSERT_NO_FATAL_FAILURE(StartQuietBattle());
    ASSERT_TRUE(Stats().CurAreaStats()->bossArea);
    ProtectHero();
    Fight().PauseMapProcess(false);
    ASSERT_TRUE(RunUntil([] { return Stats().GetCurTotalEnemiesSpawned() >= 1; }, 20));
    Fight().ClearAreaImmediately();
    EXPECT_TRUE(RunUntilState(BattleState::Victory, 20));
}

TEST_F(BattleFlowTest, ASecretAndAChestComeEvenlySpreadOverTheArea) {
    StartBattle();
    AreaStatistics& area = PlanWaves(0, {List<int>(10, Robot())});
    area.secretDrop = 1;
    area.chestDrop = 1;
    Hero().record.limitAds = 1;
    // Taking one of each available power-up is what makes minor ones available. The test of a
    // secret that cannot be offered leaves this out and finds none.
    for (const auto& powerUp : Hero().GetAvailablePowerUps(false)) Hero().AddPowerUp(powerUp, 1);
    ASSERT_FALSE(Hero().GetAvailableMinorPowerUps().empty());
    ProtectHero();

    const auto count = [](LootType type) {
        return std::ranges::count_if(Pools().GetActiveLoots(),
                                     [=](const Ref<Loot>& loot) { return loot->Type() == type; });
    };
    // An exact count can be waited for because spawns are at least a quarter of a second apart.
    // With ten enemies and one drop of each kind, both come with the sixth.
    ASSERT_TRUE(RunUntil([] { return Stats().GetCurTotalEnemiesSpawned() == 5; }));
    EXPECT_EQ(count(LootType::Secret) + count(LootType::Chest), 0);
    ASSERT_TRUE(RunUntil([] { return Stats().GetCurTotalEnemiesSpawned() == 6; }));
    EXPECT_EQ(count(LootType::Secret), 1);
    EXPECT_EQ(count(LootType::Chest), 1);
}

TEST_F(BattleFlowTest, ASecretThatCannotBeOfferedGoesToTheNextArea) {
    StartBattle();
    AreaStatistics& area = PlanWaves(0, {List<int>(4, Robot())});
    area.secretDrop = 1;
    // Zero beforehand, so that the 1 found later can only be the secret handed on by the first
    // area.
    Stats().areaStats[1]->secretDrop = 0;
    Hero().record.limitAds = 1;
    ASSERT_TRUE(Hero().GetAvailableMinorPowerUps().empty());
    ProtectHero();

    ASSERT_TRUE(RunUntil([] { return Stats().GetCurTotalEnemiesSpawned() == 4; }));
    EXPECT_EQ(Stats().areaStats[1]->secretDrop, 1);
    EXPECT_TRUE(std::ranges::none_of(Pools().GetActiveLoots(),
                                     [](const Ref<Loot>& loot) { return loot->Type() == LootType::Secret; }));
}

TEST_F(BattleFlowTest, WhoeverFallsThroughTheGroundComesBackOnItAndAnythingElseFallsOn) {
    StartBattle();
    PlanWaves(0, {});
    ProtectHero();
    const Ref<EnemyController> fallen = SpawnDummy({3, 0, 0});
    // The stone's template has a collider and nothing to move it, so an unchanged position shows
    // that it was not brought back.
    const Ref<SceneObject> stone = Spawn(R"({"SphereCollider": {"radius": 0.5}})");
    const AreaManager& area = *BattleMap::Instance()->CurrentArea();
    const Vec3 below = area.CenterWorldPos() - Vec3(0, 4, 0);
    fallen->Owner().SetPosition(below);
    stone->SetPosition(below + Vec3(2, 0, 0));
    RunFrames(3);

    const Vec3 back = fallen->Owner().Position();
    EXPECT_NEAR(back.y, area.CenterWorldPos().y, 0.5f);
    EXPECT_TRUE(area.Contain(back));
    EXPECT_EQ(stone->Position(), below + Vec3(2, 0, 0));
}

TEST_F(BattleFlowTest, AHeroPennedInWhereNoEnemyCanComeIsPutBackOnGroundThatTheyWalk) {
    StartBattle();
    PlanWaves(0, {{Robot()}});
    ProtectHero();
    // Otherwise the hero might shoot the enemy from inside the pen, and the area would end before
    // he is moved.
    Hero().enableAutoAttack = false;
    const Vec3 pen = HeroPosition();
    // WayBack is asked from this position, so it must lie on open ground outside the pen.
    Hero().startPosition = BattleMap::Instance()->GetRandomSpawnPosition();
    ASSERT_GT(glm::distance(Hero().startPosition, pen), 4);
    BuildPen(pen);

    ASSERT_TRUE(RunUntil([&] { return glm::distance(HeroPosition(), pen) > 1.5f; }, 30));
    // WayBack yields nothing for a place that is already joined to the start, and a position for
    // one that is cut off, as the robot's test below shows.
    EXPECT_FALSE(Pathfinder::Active()->Graphs().front().WayBack(Hero().startPosition, HeroPosition()));
    EXPECT_FALSE(Stats().CurAreaStats()->IsCleared()) << "its enemy is still to be beaten";
}

/// A robot knocked into a pocket of the walls, where the hero can neither reach nor see it, would keep its area waiting
/// for ever.
TEST_F(BattleFlowTest, ARobotPennedInWhereItCannotWalkToTheHeroIsPutBackOnGroundThatLeadsToHimAndTheAreaEnds) {
    StartBattle();
    PlanWaves(0, {{Robot()}});
    ProtectHero();
    Hero().enableAutoAttack = false;
    ASSERT_TRUE(RunUntil([] { return !Pools().GetActiveEnemies().empty(); }, 10));
    const Ref<EnemyController> robot = Pools().GetActiveEnemies().front();
    // The robot is moved only once its state machine runs, when it is past its arrival.
    ASSERT_TRUE(RunUntil([&] { return robot->StartedStateMachine(); }));
    ASSERT_TRUE(robot->PathFinding());

    const Vec3 pen = HeroPosition() + Vec3(5, 0, 0);
    robot->Owner().SetPosition(pen);
    BuildPen(pen);
    // Proves that the pen really cuts the robot off; without this, the check after its return
    // would mean nothing.
    ASSERT_TRUE(Pathfinder::Active()->Graphs().front().WayBack(Hero().startPosition, pen));

    EXPECT_TRUE(RunUntil([&] { return glm::distance(robot->Owner().Position(), pen) > 1.5f; }, 30));
    EXPECT_FALSE(Pathfinder::Active()->Graphs().front().WayBack(Hero().startPosition, robot->Owner().Position()));
    // Switched on only after the return, so that the area cannot end by a shot at the robot in its
    // pen.
    Hero().enableAutoAttack = true;
    EXPECT_TRUE(RunUntil([] { return Stats().CurAreaStats()->IsCleared(); }, 30)) << "the hero beats the robot";
}

/// Whole battles on every map, played as the pilot plays.
using CampaignMapsSoak = BattleFlowTest;

TEST_F(CampaignMapsSoak, EveryMapEndsInAVictoryOrADefeat) {
    for (const bool hard : {false, true}) {
        for (int map = 1; map <= Game().MapsGroup().GetMaps().Count(); ++map) {
            // A seed of its own for each battle: map 3 gets 6, and 7 when hard. A stalled battle
            // can thus be run again alike.
            const std::uint64_t seed = map * 2 + hard;
            LaunchBattle({.map = map, .hard = hard, .seed = seed});
            Screens().plays = true;
            const bool ended = RunUntil(
                [] { return Fight().CurState() == BattleState::Victory || Fight().CurState() == BattleState::Defeat; },
                900);
            // Expected rather than asserted, so that one stalled map does not keep the others from
            // being played.
            EXPECT_TRUE(ended) << "map " << map << (hard ? " hard" : "") << " stalled in area "
                               << Stats().lastAreaIndex + 1 << ", wave " << Stats().lastWaveIndex + 1;
            // Taken after each battle, so that a fault is reported under the map that caused it.
            for (const std::string& fault : Faults::Take()) ADD_FAILURE() << "map " << map << ": " << fault;
        }
    }
}

}  // namespace
}  // namespace BW
