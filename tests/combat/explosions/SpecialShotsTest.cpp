#include "combat/attacks/AttacksController.h"
#include "combat/projectiles/ProjectileBase.h"
#include "combat/projectiles/special/ProjectileChild.h"
#include "engine/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "support/BattleTest.h"

namespace BW {
namespace {

constexpr const char* kShots = "Combat/Projectiles/Enemy#";

/// How many hits a character takes.
struct HitCount {
    explicit HitCount(CharacterBase& victim) {
        victim.onGetHit.Add([count = count](float) { ++*count; });
    }

    Shared<int> count = MakeShared<int>(0);
};

class SpecialShotsTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        StartQuietBattle();
        ProtectHero();
        // Only the shots under test may fly.
        Hero().AtksController()->Active(false);
    }

    static Ref<ProjectileBase> Prefab(const std::string& entry) {
        return Templates::Load<ProjectileBase>(kShots + entry);
    }

    /// The hero's, from a little above its feet, at that world yaw.
    static Ref<ProjectileBase> Fire(const std::string& entry, float yaw, Shared<ProjectileSettings> settings) {
        const Vec3 from = HeroPosition() + Vec3(0, 1, 0);
        const Ref<ProjectileBase> shot =
            Hero().AtksController()->SpawnProjectile(Prefab(entry), settings, from, Math::FromYaw(yaw));
        shot->Fire(nullptr);
        return shot;
    }

    static Shared<ProjectileSettings> Settings(float speed, float range = 30) {
        const auto settings = MakeShared<ProjectileSettings>();
        settings->atk = 10;
        settings->speed = speed;
        settings->maxRange = range;
        settings->ignoreDodge = true;
        settings->aoeRadius = 2;
        return settings;
    }

    static List<Ref<ProjectileBase>> ActiveCopiesOf(const std::string& entry) {
        List<Ref<ProjectileBase>> active;
        for (const Ref<ProjectileBase>& shot : Pools().GetAllProjectiles(Prefab(entry))) {
            if (shot->Owner().IsActiveSelf()) active.push_back(shot);
        }
        return active;
    }
};

TEST_F(SpecialShotsTest, EveryKindLoads) {
    for (const char* entry : {"Homing", "Exploding", "Dividing", "Shard", "Grenade", "Acid", "Mine", "Spike",
                              "SphereField", "Chain", "Twins", "Orbiter", "BlastTrail", "FireTrail"}) {
        EXPECT_TRUE(Prefab(entry)) << entry;
    }
}

// Fired north, it swings round to the enemy in the east, and hits it.
TEST_F(SpecialShotsTest, AHomingShotTurnsToItsTarget) {
    const Ref<EnemyController> target = SpawnDummy({7, 0, 1});
    const HitCount hits(*target);

    const Ref<ProjectileBase> shot = Fire("Homing", 0, Settings(6));
    RunSeconds(0.6f);
    EXPECT_GT(shot->Owner().Forward().x, 0.5f);
    ASSERT_TRUE(RunUntil([&] { return *hits.count > 0; }, 4));
    EXPECT_EQ(*hits.count, 1);
    EXPECT_FALSE(shot->Owner().IsActiveSelf());
}

// The template splits once on its way, into four shards that fly north, east, south and west, at half the speed.
TEST_F(SpecialShotsTest, ADividingShotSplitsIntoAWorldRingOfWeakerShots) {
    const Ref<ProjectileBase> shot = Fire("Dividing", 45, Settings(4));
    RunSeconds(0.7f);
    EXPECT_TRUE(ActiveCopiesOf("Shard").empty());

    RunSeconds(0.2f);
    const List<Ref<ProjectileBase>> shards = ActiveCopiesOf("Shard");
    ASSERT_EQ(shards.Count(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(Math::DeltaAngle(shards[i]->Owner().Yaw(), 90.0f * static_cast<float>(i)), 0, 0.01f) << i;
        EXPECT_FLOAT_EQ(shards[i]->Settings()->speed, 2);
        EXPECT_FLOAT_EQ(shards[i]->Settings()->atk, 5);
    }

    RunSeconds(1);
    EXPECT_EQ(ActiveCopiesOf("Shard").Count(), 4) << "it divides only once";
    EXPECT_TRUE(shot->Owner().IsActiveSelf());
}

// A mine of the hero's waits where it lands, and goes off when an enemy comes near.
TEST_F(SpecialShotsTest, AMineWaitsForAnEnemy) {
    const Ref<EnemyController> enemy = SpawnDummy({-6, 0, 0});
    const HitCount hits(*enemy);
    const auto settings = Settings(20, 6 * ProjectileSettings::kRangeFactor);
    settings->targetPos = HeroPosition() + Vec3(0, 0, 6);

    const Ref<ProjectileBase> mine = Fire("Mine", 0, settings);
    RunSeconds(2);
    ASSERT_TRUE(mine->Owner().IsActiveSelf()) << "nobody came near";
    EXPECT_LT(glm::distance(mine->Owner().Position(), *settings->targetPos), 1);

    enemy->Owner().SetPosition(mine->Owner().Position());
    RunSeconds(1);
    EXPECT_FALSE(mine->Owner().IsActiveSelf());
    EXPECT_EQ(*hits.count, 1);
}

// A grenade that touches nothing on its way burns its fuse where it lands, and blows up three seconds later.
TEST_F(SpecialShotsTest, AGrenadeThatTouchesNothingBlowsUpThreeSecondsAfterLanding) {
    Assets::Put("Test/Grenade", R"({
        "extends": "Combat/Projectiles/Enemy#Grenade", "ProjectileThrowExplosion": {"m_CollideWithObstacle": false}
    })");
    // Near enough for the blast, too far to be touched.
    const Ref<EnemyController> enemy = SpawnDummy({1.8f, 0, 8});
    const HitCount hits(*enemy);
    const auto settings = Settings(20, 8 * ProjectileSettings::kRangeFactor);
    settings->targetPos = HeroPosition() + Vec3(0, 0, 8);
    settings->aoeRadius = 3;

    const Vec3 from = HeroPosition() + Vec3(0, 1, 0);
    const Ref<ProjectileBase> grenade = Hero().AtksController()->SpawnProjectile(
        Templates::Load<ProjectileBase>("Test/Grenade"), settings, from, Math::FromYaw(0));
    grenade->Fire(nullptr);
    // 8 units at speed 20 take 8 / (400 / 60) = 1.2 seconds.
    RunSeconds(1.3f);
    const Vec3 landed = grenade->Owner().Position();
    RunSeconds(2.8f);
    EXPECT_TRUE(grenade->Owner().IsActiveSelf()) << "the fuse still burns";
    EXPECT_EQ(grenade->Owner().Position(), landed);
    EXPECT_EQ(*hits.count, 0);

    RunSeconds(0.4f);
    EXPECT_FALSE(grenade->Owner().IsActiveSelf());
    EXPECT_EQ(*hits.count, 1);
}

// In frames of a sixteenth of a second the three-second fuse burns down to exactly nothing, and that sets it off too.
TEST_F(SpecialShotsTest, AFuseThatBurnsDownToExactlyNothingGoesOff) {
    Assets::Put("Test/Grenade", R"({
        "extends": "Combat/Projectiles/Enemy#Grenade", "ProjectileThrowExplosion": {"m_CollideWithObstacle": false}
    })");
    const auto settings = Settings(20, 8 * ProjectileSettings::kRangeFactor);
    settings->targetPos = HeroPosition() + Vec3(0, 0, 8);
    const Ref<ProjectileBase> grenade = Hero().AtksController()->SpawnProjectile(
        Templates::Load<ProjectileBase>("Test/Grenade"), settings, HeroPosition() + Vec3(0, 1, 0), Math::FromYaw(0));
    grenade->Fire(nullptr);

    constexpr double kSixteenth = 1.0 / 16;
    // 1.2 seconds in the air and 3 on the ground, and a little over.
    for (int frame = 0; frame < 72 && grenade->Owner().IsActiveSelf(); ++frame) Runtime::Step(kSixteenth);
    EXPECT_FALSE(grenade->Owner().IsActiveSelf());
}

// The twins spread to their full width in two seconds; the chain between them is as long as they are apart, and goes
// when one of them has ended.
TEST_F(SpecialShotsTest, ChainedTwinsSpreadAndLoseTheChainWithATwin) {
    const Ref<ProjectileBase> shot = Fire("Chain", 180, Settings(1.5f));
    SceneObject& left = *shot->Owner().FindDescendant("Left");
    SceneObject& right = *shot->Owner().FindDescendant("Right");
    SceneObject& chain = *shot->Owner().FindDescendant("Chain");

    RunSeconds(1);
    EXPECT_NEAR(left.LocalPosition().x, -0.65f, 0.05f);
    EXPECT_NEAR(right.LocalPosition().x, 0.65f, 0.05f);

    RunSeconds(1.5f);
    EXPECT_FLOAT_EQ(right.LocalPosition().x, 1.3f);
    EXPECT_NEAR(chain.GetComponent<BoxCollider>()->Size().z, 2.6f, 0.01f);

    left.GetComponent<ProjectileChild>()->SelfDestruct();
    RunFrames();
    EXPECT_FALSE(chain.IsActiveSelf());
    EXPECT_TRUE(right.IsActiveSelf());
    EXPECT_TRUE(shot->Owner().IsActiveSelf()) << "the other twin flies on";
}

// An orbiter circles the hero on a spiral that widens by a quarter of its speed a second, and ends with its life.
TEST_F(SpecialShotsTest, AnOrbiterSpiralsOutAndEnds) {
    const Ref<ProjectileBase> orbiter = Fire("Orbiter", 0, Settings(4));
    RunSeconds(2);
    const float reach = glm::length(Math::Flat(orbiter->Owner().Position() - HeroPosition()));
    EXPECT_NEAR(reach, 3, 0.1f);

    RunSeconds(2.2f);
    EXPECT_FALSE(orbiter->Owner().IsActiveSelf());
}

}  // namespace
}  // namespace BW
