#include "combat/attacks/AttacksController.h"
#include "combat/explosions/AcidAreaController.h"
#include "combat/explosions/DamagingField.h"
#include "combat/explosions/SphereFieldExplosion.h"
#include "combat/explosions/TimerExplosionController.h"
#include "engine/animation/Animator.h"
#include "engine/physics/SphereCollider.h"
#include "support/BattleTest.h"

namespace BW {
namespace {

/// Every hit that a character takes, by its damage.
struct HitLog {
    explicit HitLog(CharacterBase& victim) {
        victim.onGetHit.Add([hits = hits](float atk) { hits->push_back(atk); });
    }

    int Count() const { return hits->Count(); }
    float Total() const { return std::accumulate(hits->begin(), hits->end(), 0.0f); }

    Shared<List<float>> hits = MakeShared<List<float>>();
};

class ExplosionsTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        StartQuietBattle();
        ProtectHero();
        // Its gun would hurt the dummies too.
        Hero().AtksController()->Active(false);
    }

    /// The hero's, so that it hurts only enemies. Nobody dodges it, and it never deals a critical hit.
    template <class T = ExplosionController>
    static Ref<T> Arm(std::string entry, Vec3 offset, float atk, float effectDuration = 0) {
        const auto settings = MakeShared<ExplosionSetings>(DamagerSettings(atk));
        settings->ignoreDodge = true;
        settings->effectDuration = effectDuration;
        // A bare name is one of the enemies' blasts.
        if (entry.find('/') == std::string::npos) entry = "Combat/Explosions/Enemy#" + entry;
        const Ref<ExplosionController> prefab = Templates::Load<T>(entry);
        return Hero().AtksController()->SpawnExplosion(prefab, settings, HeroPosition() + offset).template As<T>();
    }

    static float RadiusOf(const ExplosionController& explosion) {
        return explosion.GetComponent<SphereCollider>()->Radius();
    }
};

// A blast hurts each enemy within its radius once, by the same roll wherever it stands, and spares its own side.
TEST_F(ExplosionsTest, ABlastHitsEveryEnemyInItOnceAndSparesItsOwnSide) {
    const Ref<EnemyController> center = SpawnDummy({4, 0, 0});
    const Ref<EnemyController> rim = SpawnDummy({6.6f, 0, 0});
    const Ref<EnemyController> outside = SpawnDummy({8.5f, 0, 0});
    const HitLog centerHits(*center), rimHits(*rim), outsideHits(*outside), heroHits(Hero());

    const Ref<ExplosionController> blast = Arm("Blast", {4, 0, 0}, 100);
    bool finishedInPool = false;
    blast->Explode(3, ShakingIntensity::Light, true, [&] { finishedInPool = !blast->Owner().IsActiveSelf(); });
    // The hero stands in the blast as well.
    Hero().Owner().SetPosition(blast->Owner().Position() + Vec3(1, 0, 0));
    RunSeconds(1);

    EXPECT_EQ(centerHits.Count(), 1);
    EXPECT_EQ(rimHits.Count(), 1);
    EXPECT_EQ(outsideHits.Count(), 0);
    EXPECT_EQ(heroHits.Count(), 0);
    for (const float atk : *centerHits.hits) EXPECT_THAT(atk, testing::AllOf(testing::Ge(75), testing::Le(100)));
    EXPECT_TRUE(finishedInPool);

    // A radius of 0 keeps the one that the last use ended with.
    const Ref<ExplosionController> again = Arm("Blast", {}, 1);
    EXPECT_EQ(again, blast);
    again->Explode(0, ShakingIntensity::None, false);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(RadiusOf(*again), 3);
}

TEST_F(ExplosionsTest, AFieldPulsesFiveTimesInASecondWithAFifthOfItsDamageEach) {
    const Ref<EnemyController> victim = SpawnDummy({3, 0, 0});
    const HitLog hits(*victim);

    Assets::Put("Test/Field", R"({
        "SphereCollider": {"isTrigger": true},
        "DamagingField": {"mFXExplosionPrefab": "@Combat/Explosions/Enemy#Flames", "mSphereCollider": "."}
    })");
    const Ref<DamagingField> burning = Arm<DamagingField>("Test/Field", {3, 0, 0}, 50, 1);
    burning->Explode(2, ShakingIntensity::None, false);
    RunSeconds(0.5f);
    EXPECT_LT(RadiusOf(*burning), 2) << "it shrinks as its time runs out";
    RunSeconds(1);

    EXPECT_EQ(hits.Count(), 5);
    for (const float atk : *hits.hits) EXPECT_THAT(atk, testing::AllOf(testing::Ge(7.5f), testing::Le(10)));
    EXPECT_FALSE(burning->Owner().IsActiveSelf());
}

TEST_F(ExplosionsTest, ATimedBlastShowsItsMarkerAndThenHurtsFourTimesInASecond) {
    const Ref<EnemyController> victim = SpawnDummy({3, 0, 0});
    const HitLog hits(*victim);

    const Ref<TimerExplosionController> strike = Arm<TimerExplosionController>("Timer", {3, 0, 0}, 10);
    strike->SetWarningDuration(0.5f);
    strike->SetDuration(1);
    strike->Explode(2, ShakingIntensity::Medium, false);

    const Ref<Animator> marker = strike->Owner().FindDescendant("Marker")->GetComponent<Animator>();
    EXPECT_TRUE(marker->Owner().IsActiveSelf());
    EXPECT_FLOAT_EQ(strike->Owner().FindDescendant("Reach")->LocalScale().x, 1);
    RunSeconds(0.4f);
    EXPECT_EQ(hits.Count(), 0) << "nothing is hurt during the warning";

    RunSeconds(1.5f);
    EXPECT_FALSE(marker->Owner().IsActiveSelf());
    EXPECT_EQ(hits.Count(), 4);
    EXPECT_FALSE(strike->Owner().IsActiveSelf());
}

// The pool's pulses grow weaker by a quarter of the splash each, over the three seconds of its effect.
TEST_F(ExplosionsTest, AnAcidPoolPulsesWeakerEachTimeUntilItDries) {
    const Ref<EnemyController> victim = SpawnDummy({3, 0, 0});
    const HitLog hits(*victim);

    const Ref<AcidAreaController> acid = Arm<AcidAreaController>("Acid", {3, 1.5f, 0}, 100);
    acid->Explode(2, ShakingIntensity::None, false);
    RunSeconds(4);

    ASSERT_EQ(hits.Count(), 4);
    const float ceilings[] = {100, 75, 50, 25};
    for (int i = 0; i < 4; ++i) {
        EXPECT_LE((*hits.hits)[i], ceilings[i]) << i;
        EXPECT_GE((*hits.hits)[i], ceilings[i] * 0.75f - 0.5f) << i;
    }
    EXPECT_FALSE(acid->Owner().IsActiveSelf());
}

// The dome waits for its warning, which a pause holds up, then pulses four times a second while it is open.
TEST_F(ExplosionsTest, ADomeOpensAfterItsWarningAndPulsesWhileOpen) {
    const Ref<EnemyController> victim = SpawnDummy({3, 0, 0});
    const HitLog hits(*victim);

    const Ref<SphereFieldExplosion> dome = Arm<SphereFieldExplosion>("Dome", {3, 0, 0}, 10);
    dome->Init(2, 1, 1);
    bool finished = false;
    dome->Explode(0, ShakingIntensity::Medium, true, [&] { finished = true; });

    RunSeconds(0.5f);
    Fight().Pause(true);
    RunSeconds(2);
    Fight().Pause(false);
    EXPECT_EQ(hits.Count(), 0) << "a paused warning waits";

    ASSERT_TRUE(RunUntil([&] { return finished; }, 4));
    EXPECT_EQ(hits.Count(), 4);
    ASSERT_TRUE(RunUntil([&] { return !dome->Owner().IsActiveSelf(); }, 2)) << "it folds away, and is put back";
}

// Clearing the area switches off blasts that are still growing: each goes back to its pool once, and comes out
// again as good as new.
TEST_F(ExplosionsTest, ClearingTheAreaTakesBackLiveBlastsOnce) {
    List<Ref<ExplosionController>> live;
    for (int i = 0; i < 3; ++i) {
        live.push_back(Arm("Blast", {static_cast<float>(i), 0, 5}, 10));
        live.back()->Explode(2, ShakingIntensity::None, false);
    }
    const Ref<TimerExplosionController> strike = Arm<TimerExplosionController>("Timer", {0, 0, 8}, 10);
    strike->Explode(2, ShakingIntensity::None, false);
    RunFrames(2);

    Pools().ReleasePools_BeforeEnteringNewArea();
    for (const Ref<ExplosionController>& blast : live) EXPECT_FALSE(blast->Owner().IsActiveSelf());
    EXPECT_FALSE(strike->Owner().IsActiveSelf());

    List<Ref<ExplosionController>> reused;
    for (int i = 0; i < 4; ++i) reused.push_back(Arm("Blast", {}, 10));
    for (int i = 0; i < 4; ++i) {
        for (int j = i + 1; j < 4; ++j) EXPECT_NE(reused[i], reused[j]) << "handed out twice";
    }

    const Ref<EnemyController> victim = SpawnDummy({0, 0, -4});
    const HitLog hits(*victim);
    const Ref<ExplosionController> blast = Arm("Blast", {0, 0, -4}, 10);
    blast->Explode(2, ShakingIntensity::None, false);
    RunSeconds(0.5f);
    EXPECT_EQ(hits.Count(), 1);
}

}  // namespace
}  // namespace BW
