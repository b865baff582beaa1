#include "data/definitions/DataCollection.h"
#include "data/events/BattleEvents.h"
#include "data/ids/ModIds.h"
#include "data/powerups/InBattleUpgradeEvoledDefinition.h"
#include "data/powerups/PassiveAbilityDefinition.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "support/BattleTest.h"

namespace BW {
namespace {

class HeroScenario : public BattleTest {
protected:
    HeroScenario() {
        StartQuietBattle();
        ProtectHero();
    }

    /// An obstacle of that size, standing on the floor with its middle at that offset from the hero.
    static Ref<BoxCollider> Wall(Vec3 offset, Vec3 size) {
        const Ref<SceneObject> wall = SceneObject::Create("Wall");
        wall->SetLayer(Layers::IndexOf("Obstacle"));
        wall->SetPosition(HeroPosition() + offset + Vec3(0, size.y / 2, 0));
        const Ref<BoxCollider> box = wall->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }

    /// The stick that sends the hero along that yaw of the world, seen through the battle camera.
    static Vec3 StickTowards(float yaw) {
        const Vec3 stick = Math::DirectionOfYaw(yaw - Camera::Main()->Owner().Yaw());
        return {stick.x, stick.z, 0};
    }

    /// Holds the stick for one frame, as the joystick does, and gives how far the hero went.
    static Vec3 Drag(Vec3 stick) {
        const Vec3 before = HeroPosition();
        Hero().MoveByDragging(stick);
        RunFrames();
        return HeroPosition() - before;
    }

    static bool Targets(const EnemyController& enemy) { return Hero().CurTarget() == Ref(enemy.Owner()); }

    static float Step() { return Hero().GetMoveSpeed() * Time::kPhysicsStep; }
};

TEST_F(HeroScenario, RunsEvenlyWhereTheStickPointsAndSlidesAlongAWall) {
    const Vec3 start = HeroPosition();
    for (int frame = 0; frame < 30; ++frame) {
        const Vec3 moved = Drag(StickTowards(90));
        ASSERT_NEAR(moved.x, Step(), 0.002f) << "frame " << frame;
        ASSERT_NEAR(glm::length(Vec3(0, moved.y, moved.z)), 0, 0.002f) << "frame " << frame;
    }
    EXPECT_GT(glm::dot(Hero().Owner().Forward(), Math::DirectionOfYaw(90)), 0.9999f);
    EXPECT_TRUE(Hero().IsMoving());
    Hero().MoveEnd();
    RunFrames(5);
    EXPECT_FALSE(Hero().IsMoving());
    EXPECT_NEAR(glm::distance(HeroPosition(), start), 30 * Step(), 0.01f);

    // Up against a wall to its right, it keeps the share of its pace that runs along the wall.
    const Ref<BoxCollider> wall = Wall({2, 0, 6}, {1, 3, 20});
    const float face = wall->Owner().Position().x - 0.5f;
    int sliding = 0;
    for (int frame = 0; frame < 150; ++frame) {
        const Vec3 moved = Drag(StickTowards(45));
        ASSERT_LT(HeroPosition().x, face) << "frame " << frame;
        ASSERT_GT(moved.z, Step() * 0.7f) << "caught on the wall in frame " << frame;
        if (std::abs(moved.x) < 0.001f) ++sliding;
    }
    EXPECT_GT(sliding, 100);
}

TEST_F(HeroScenario, ShootsTheNearestEnemyInSightAndTurnsToTheNextWhenItFalls) {
    // The nearer one hides behind a wall.
    const Ref<BoxCollider> wall = Wall({0, 0, 2}, {3, 3, 0.5f});
    const Ref<EnemyController> hidden = SpawnDummy({0, 0, 3.5f});
    const Ref<EnemyController> seen = SpawnDummy({-5, 0, 0});
    RunSeconds(1.5f);

    ASSERT_TRUE(Targets(*seen));
    EXPECT_LT(seen->CurrentHP(), seen->MaxHP());
    EXPECT_EQ(hidden->CurrentHP(), hidden->MaxHP());
    const Vec3 towards = Math::Normalized(Math::Flat(seen->Owner().Position() - HeroPosition()));
    EXPECT_GT(glm::dot(Hero().Owner().Forward(), towards), 0.999f);

    // Out in the open, a nearer enemy does not take over while the target stays close and in sight.
    wall->Owner().SetActive(false);
    RunSeconds(1);
    EXPECT_TRUE(Targets(*seen));

    seen->SetCurHP(0);
    RunSeconds(1.5f);
    EXPECT_TRUE(Targets(*hidden));
    EXPECT_LT(hidden->CurrentHP(), hidden->MaxHP());
}

TEST_F(HeroScenario, WithoutFireOnTheMoveItHoldsItsFireWhileTheStickIsHeldUnlessAPowerUpAllowsIt) {
    std::string settings = *Assets::ReadText("GameSettings");
    const std::string onTheMove = R"("m_AttackWhileMoving": true)";
    settings.replace(settings.find(onTheMove), onTheMove.size(), R"("m_AttackWhileMoving": false)");
    RelaunchWithData("GameSettings", settings);
    StartQuietBattle();
    ProtectHero();
    const Ref<EnemyController> dummy = SpawnDummy({0, 0, 5});
    const auto shotsIn = [&](float seconds, bool moving) {
        const float before = dummy->CurrentHP();
        for (int frame = 0; frame < seconds * 60; ++frame) {
            // Along the line to the target, so that it stays as near.
            if (moving) Drag(StickTowards(frame / 20 % 2 == 0 ? 90 : 270));
            if (!moving) RunFrames();
        }
        Hero().MoveEnd();
        return dummy->CurrentHP() < before;
    };
    EXPECT_TRUE(shotsIn(1.5f, false));
    EXPECT_FALSE(shotsIn(1.5f, true));
    EXPECT_TRUE(shotsIn(1.5f, false));
    Hero().AddMod(IDs::MOD_MOVING_ATTACK, {1});
    EXPECT_TRUE(shotsIn(1.5f, true));
}

TEST_F(HeroScenario, LevelsUpAndIsOfferedAnEvolutionOnceItIsReady) {
    const auto levelUps = Heard<HeroLevelChangedEvent>();
    const auto progress = Heard<HeroExpChangedEvent>();
    EXPECT_EQ(Hero().CalcTotalLevelsUp(Stats().CalcBattleExpToLevel(2)), 2);
    EXPECT_EQ(levelUps->Count(), 1);
    EXPECT_EQ(progress->back().progress, 0);

    const Rows<PassiveAbilityDefinition> first = Hero().GetAvailablePowerUps(false);
    ASSERT_EQ(first.Count(), 3);
    for (const auto& offer : first) {
        EXPECT_TRUE(offer->visible && !offer->starter) << offer->id;
        EXPECT_EQ(std::ranges::count(first, offer), 1) << offer->id;
    }

    // The first row of evolutions, with its main power-up full and one of the others held.
    const DataCollection& data = DataCollection::Instance();
    const InBattleUpgradeEvoledDefinition& evolution = *data.inBattleUpgradesEvolved.front();
    Hero().AddPowerUp(data.GetPowerUp(evolution.mainUpgradeId), evolution.mainUpgradeStack - 1);
    EXPECT_EQ(Hero().GetAvailablePowerUps(false).IndexOf(data.GetPowerUp(evolution.upgradeEvoled)), -1);
    Hero().AddPowerUp(data.GetPowerUp(evolution.mainUpgradeId), 1);
    Hero().AddPowerUp(data.GetPowerUp(evolution.subUpgradeIds.back()), 1);

    const float diff = Hero().diffInc;
    for (const bool removedEpic : {false, true}) {
        const Rows<PassiveAbilityDefinition> offers = Hero().GetAvailablePowerUps(removedEpic);
        ASSERT_FALSE(offers.empty());
        EXPECT_LE(offers.Count(), 3);
        EXPECT_EQ(offers.front()->id, evolution.upgradeEvoled);
    }
    Hero().AddPowerUp(data.GetPowerUp(evolution.upgradeEvoled), 1);
    EXPECT_EQ(Hero().diffInc, diff + data.GetPowerUp(evolution.upgradeEvoled)->diff);
    for (int deal = 0; deal < 20; ++deal) {
        EXPECT_EQ(Hero().GetAvailablePowerUps(false).IndexOf(data.GetPowerUp(evolution.upgradeEvoled)), -1);
    }

    // At the top, experience still counts, but brings no level.
    Hero().record.level = Stats().heroLevelCap;
    const float exp = Hero().record.curExp;
    EXPECT_EQ(Hero().CalcTotalLevelsUp(1e6f), 0);
    EXPECT_EQ(Hero().record.curExp, exp + 1e6f);
    EXPECT_EQ(Hero().record.level, Stats().heroLevelCap);
    EXPECT_EQ(levelUps->Count(), 1);
}

}  // namespace
}  // namespace BW
