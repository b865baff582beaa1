#include "characters/BattleAssets.h"
#include "combat/attacks/AttacksController.h"
#include "combat/traps/ExplosionTrapController.h"
#include "combat/traps/SpearTrapController.h"
#include "combat/traps/TurretTrapController.h"
#include "data/ids/ModIds.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/effects/GroundDecal.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "support/BattleTest.h"

namespace BW {
namespace {

/// How many hits a character takes; a dodged one counts too.
struct HitCount {
    explicit HitCount(CharacterBase& victim) {
        victim.onGetHit.Add([count = count](float) { ++*count; });
    }

    int operator*() const { return *count; }

    Shared<int> count = MakeShared<int>(0);
};

class TrapsTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        StartQuietBattle();
        // Its gun would hurt the dummies too.
        Hero().AtksController()->Active(false);
    }

    /// The battle's own, grown out of the floor at that offset from the hero.
    static Ref<SpearTrapController> PlaceSpearTrap(Vec3 offset) {
        const auto trap =
            Pools().SpawnTrap<SpearTrapController>(BattleAssets::Instance().spearTrapPrefab, HeroPosition() + offset);
        trap->Init();
        RunSeconds(1.2f);
        return trap;
    }

    static GroundDecal& MarkerOf(const SpearTrapController& trap) {
        return *trap.Owner().FindDescendant("Marker")->GetComponent<GroundDecal>();
    }

    static bool SpearsUp(const SpearTrapController& trap) { return trap.GetComponent<BoxCollider>()->IsEnabled(); }

    /// The hero dodges every hit, and so lives to be hit again; a dodge still counts as a hit.
    static void LetHeroDodgeAll() { Hero().AddMod(IDs::MOD_DODGE_CHANCE, {100}); }

    template <class Trap>
    static Ref<Trap> SpawnHeroTrap(const std::string& path, Vec3 position, const AttackSettings& settings) {
        const auto trap = Pools().SpawnTrap<Trap>(Templates::Load<Trap>(path), position);
        trap->Init(&Hero(), settings);
        return trap;
    }
};

// Stepping on it lights the marker; a second later the spears rise, hurt once, and two seconds on sink again, and then
// the trap waits for its next victim.
TEST_F(TrapsTest, ASpearTrapWarnsRisesHurtsTheHeroOnceAndResets) {
    LetHeroDodgeAll();
    const HitCount hits(Hero());
    const Ref<SpearTrapController> trap = PlaceSpearTrap({8, 0, 0});
    const Color idle = MarkerOf(*trap).GetColor();
    EXPECT_FLOAT_EQ(trap->Owner().LocalScale().x, 1);
    RunSeconds(1);
    EXPECT_EQ(MarkerOf(*trap).GetColor(), idle) << "nobody is on it";

    // Near the edge: the scan covers the plate and a little round it.
    Hero().Owner().SetPosition(trap->Owner().Position() + Vec3(1.9f, 0, 0));
    RunSeconds(0.2f);
    EXPECT_NE(MarkerOf(*trap).GetColor(), idle) << "it warns";
    RunSeconds(0.7f);
    EXPECT_FALSE(SpearsUp(*trap)) << "there is time to step off";
    EXPECT_EQ(*hits, 0);

    RunSeconds(0.4f);
    EXPECT_TRUE(SpearsUp(*trap));
    EXPECT_EQ(*hits, 1);
    RunSeconds(1.5f);
    EXPECT_EQ(*hits, 1) << "once for each rise, however long the hero stands in it";

    ASSERT_TRUE(RunUntil([&] { return !SpearsUp(*trap); }, 1));
    RunSeconds(0.2f);
    EXPECT_EQ(MarkerOf(*trap).GetColor(), idle);

    // The hero never left: it sinks, is ready again, and strikes again.
    EXPECT_TRUE(RunUntil([&] { return SpearsUp(*trap); }, 3));
    RunSeconds(0.1f);
    EXPECT_EQ(*hits, 2);

    // Out of reach of its scan, nothing happens.
    ASSERT_TRUE(RunUntil([&] { return !SpearsUp(*trap); }, 3));
    Hero().Owner().SetPosition(trap->Owner().Position() + Vec3(3, 0, 0));
    RunSeconds(3);
    EXPECT_EQ(*hits, 2);
    EXPECT_EQ(MarkerOf(*trap).GetColor(), idle);
}

// A trap that goes back to its pool in the middle of a warning, or whose scene is left, leaves no warning behind.
TEST_F(TrapsTest, ASpearTrapsWarningEndsWhenItIsSwitchedOffOrItsSceneIsLeft) {
    ProtectHero();
    Ref<SpearTrapController> trap = PlaceSpearTrap({8, 0, 0});
    const Color idle = MarkerOf(*trap).GetColor();
    Hero().Owner().SetPosition(trap->Owner().Position());
    RunSeconds(0.3f);
    ASSERT_NE(MarkerOf(*trap).GetColor(), idle);

    Pools().ReleaseTrap(trap);
    EXPECT_EQ(MarkerOf(*trap).GetColor(), idle);
    RunSeconds(1.5f);
    EXPECT_FALSE(SpearsUp(*trap));
    EXPECT_EQ(MarkerOf(*trap).GetColor(), idle);

    // Used again, it warns afresh.
    Hero().Owner().SetPosition(trap->Owner().Position() + Vec3(0, 0, 6));
    const Ref<SpearTrapController> again = PlaceSpearTrap({0, 0, -6});
    EXPECT_EQ(again, trap);
    Hero().Owner().SetPosition(trap->Owner().Position());
    RunSeconds(0.3f);
    EXPECT_NE(MarkerOf(*trap).GetColor(), idle);
    EXPECT_TRUE(RunUntil([&] { return SpearsUp(*trap); }, 1.5f));

    // Mid-warning once more, and then the battle's scene goes.
    ASSERT_TRUE(RunUntil([&] { return !SpearsUp(*trap) && MarkerOf(*trap).GetColor() != idle; }, 5));
    Assets::Put("Scenes/SceneAfterTraps", "{}");
    Scenes::LoadNow("SceneAfterTraps");
    RunSeconds(1);
    EXPECT_FALSE(trap);
}

// The mine goes off under the first enemy to come near, arms itself again while it has blasts left, and then goes
// back to its pool; alone, it goes off when its time is up.
TEST_F(TrapsTest, AMineBlastsEnemiesNearItAsOftenAsItsLimitAllows) {
    ProtectHero();
    const Ref<EnemyController> near = SpawnDummy({6, 0, 0});
    const Ref<EnemyController> far = SpawnDummy({6, 0, 5});
    const HitCount nearHits(*near), farHits(*far), heroHits(Hero());

    AttackSettings settings(100);
    settings.aoeRadius = 2;
    const auto mine = SpawnHeroTrap<ExplosionTrapController>("Combat/Traps/Mine",
                                                             near->Owner().Position() + Vec3(-0.8f, 0, 0), settings);
    mine->SetLifeTime(10);
    mine->SetTriggerCountLimit(2);
    int blasts = 0;
    mine->onExploded = [&] { ++blasts; };

    RunSeconds(0.4f);
    EXPECT_EQ(blasts, 0) << "it pops up, and waits for its next scan";
    RunSeconds(1.8f);
    EXPECT_EQ(blasts, 2);
    EXPECT_EQ(*nearHits, 2);
    EXPECT_EQ(*farHits, 0);
    EXPECT_EQ(*heroHits, 0);
    EXPECT_FALSE(mine->Owner().IsActiveSelf());

    // Far from anyone, it lies ten seconds from the moment it is armed.
    const auto alone =
        SpawnHeroTrap<ExplosionTrapController>("Combat/Traps/Mine", HeroPosition() + Vec3(-12, 0, 0), settings);
    alone->SetLifeTime(10);
    alone->SetTriggerCountLimit(1);
    RunSeconds(10);
    EXPECT_TRUE(alone->Owner().IsActiveSelf());
    RunSeconds(1.5f);
    EXPECT_FALSE(alone->Owner().IsActiveSelf());
}

// The turret fires at the enemy in its range, and goes as its magazine runs dry.
TEST_F(TrapsTest, ATurretEmptiesItsMagazineAtTheEnemyInRangeAndGoes) {
    ProtectHero();
    const Ref<EnemyController> inRange = SpawnDummy({5, 0, 0});
    const Ref<EnemyController> outOfRange = SpawnDummy({-12, 0, 0});
    const HitCount inHits(*inRange), outHits(*outOfRange);

    AttackSettings settings(10);
    settings.atksPerSecond = 4;
    settings.range = 8;
    settings.magazine = 3;
    settings.reloadTime = 1;
    settings.projectileSpeed = 25;
    settings.accuracy = 100;
    const auto turret = SpawnHeroTrap<TurretTrapController>("Combat/Traps/Turret", HeroPosition(), settings);

    EXPECT_TRUE(RunUntil([&] { return !turret->Owner().IsActiveSelf(); }, 3)) << "it goes as it would reload";
    RunSeconds(0.5f);
    EXPECT_EQ(*inHits, 3);
    EXPECT_EQ(*outHits, 0);
    const Vec3 aim = inRange->Owner().Position() - turret->Owner().Position();
    EXPECT_GT(glm::dot(Math::Flat(turret->Owner().Forward()), glm::normalize(Math::Flat(aim))), 0.99f);
}

}  // namespace
}  // namespace BW
