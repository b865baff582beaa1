/*
 * Runs sentries and a summoner in a live but quiet battle and reads their behaviour from outside:
 * gun yaw, sensor range, position and the pool's list of active enemies. The fixture starts the
 * battle and protects the hero before each test, so long waits cannot end in the hero's death. The
 * sentry tests spawn the enemy far off and bring it close only when an attack is wanted. The
 * summoner test counts creeps once a second and compares the peak with the attack's magazine.
 */
#include "battle/hub/PoolsManager.h"
#include "characters/enemies/EnemySensor.h"
#include "characters/enemies/SentryController.h"
#include "characters/enemies/SummonEnemy.h"
#include "combat/attacks/AttacksController.h"
#include "combat/damage/AttackInfo.h"
#include "data/ids/ModIds.h"
#include "support/BattleTest.h"

namespace BW {
namespace {

class SpecialEnemiesTest : public BattleTest {
protected:
    void SetUp() override {
        StartQuietBattle();
        ProtectHero();
    }

    /// Degrees that its gun turns in that time.
    static float Sweep(const SentryController& sentry, float seconds) {
        // Adds up the yaw change frame by frame. The remainder brings each difference into -180 to
        // 180, so a step from 359 to 1 counts as +2 rather than -358, and the sign keeps the
        // direction of the turn.
        float turned = 0;
        float last = sentry.Gun()->Yaw();
        for (int frame = 0; frame < Math::RoundToInt(seconds / static_cast<float>(kFrame)); ++frame) {
            RunFrames();
            turned += std::remainder(sentry.Gun()->Yaw() - last, 360.0f);
            last = sentry.Gun()->Yaw();
        }
        return turned;
    }
};

TEST_F(SpecialEnemiesTest, AnIdleSentrySweepsFasterForEveryHitUpToItsTopSpeed) {
    // Far from the hero, so that neither sees the other.
    const auto sentry = SpawnWorkingEnemy(IDs::TOWER_SENTRY_BASIC, {0, 0, 30}).As<SentryController>();
    ASSERT_TRUE(sentry);
    // Thirteen hits are to come, so its hit points are raised far beyond what they can take away.
    sentry->SetCurMaxHP(1e6f);
    sentry->SetCurHP(1e6f);
    RunFrames();
    EXPECT_NEAR(Sweep(*sentry, 1), 50, 1);

    const AttackInfo blow{.owner = &Hero(), .atk = 1, .ignoreDodge = true};
    const auto hit = [&](int times) {
        for (int i = 0; i < times; ++i) sentry->GetHit(blow, sentry->Owner().Position());
    };
    // Three hits lift the sweep from 50 to 80 degrees a second, 10 for each. The ten after them
    // would make 180 at that rate, but the sweep stops at 120.
    hit(3);
    EXPECT_NEAR(Sweep(*sentry, 1), 80, 1);
    hit(10);
    EXPECT_NEAR(Sweep(*sentry, 1), 120, 1);
    EXPECT_EQ(sentry->CurState(), EnemyState::IDLE);
}

TEST_F(SpecialEnemiesTest, ASentryThatHasChosenAnAttackLooksNoFurtherThanItReachesAndNeverGivesWay) {
    const auto sentry = SpawnWorkingEnemy(IDs::TOWER_SENTRY_BASIC, {0, 0, 30}).As<SentryController>();
    ASSERT_TRUE(sentry && sentry->Sensor());
    RunFrames();
    // Its template leaves the cone's reach to the sentry.
    EXPECT_EQ(sentry->Sensor()->FrontSensorSettings().range, 10);

    // Once its gun is ready, it chooses its attack on the hero close by.
    ASSERT_TRUE(RunUntil([&] { return sentry->AtksController()->HasAvailableAttack(); }, 10));
    sentry->Owner().SetPosition(HeroPosition() + Vec3(0, 0, 5));
    sentry->SetTargetCharacter(&Hero());
    ASSERT_TRUE(sentry->GetAvailableAttack());
    const float reach = sentry->AtksController()->GetCurAttackRange();
    // A reach equal to the idle range of 10 would let the next check pass without the sensor
    // having changed.
    EXPECT_NE(reach, 10);
    EXPECT_EQ(sentry->Sensor()->FrontSensorSettings().range, reach);

    // The refusal is checked twice: in the return value, and in a position that is still exactly
    // the same half a second later, which would also catch a push applied over several frames.
    const Vec3 stand = sentry->Owner().Position();
    EXPECT_FALSE(sentry->KnockBack({1, 0, 0}, 50));
    RunSeconds(0.5f);
    EXPECT_EQ(sentry->Owner().Position(), stand);
    // Even a granted dodge chance of 100 leaves the sentry at 0.
    sentry->AddMod(IDs::MOD_DODGE_CHANCE, {100});
    EXPECT_EQ(sentry->GetDodgeChance(), 0);
}

TEST_F(SpecialEnemiesTest, ASummonerKeepsNoMoreCreepsAliveThanItsMagazineAndFreesTheSlotsOfTheDead) {
    const Ref<EnemyController> summoner = SpawnWorkingEnemy(IDs::EnemyID{4}, {0, 0, 7});
    // It summons only from half its hit points down, where its gate holds it.
    summoner->SetCurrentHP(summoner->MaxHP() * 0.4f);
    summoner->AddMod(IDs::MOD_GOD, {1});
    Ref<AttackBase> summon;
    // The magazine belongs to the attack, so the summoning one is picked out by type from all that
    // the summoner has.
    for (const Ref<AttackBase>& attack : summoner->AtksController()->Attacks()) {
        if (attack.As<SummonEnemy>()) summon = attack;
    }
    ASSERT_TRUE(summon && summon->MaxMagazine() > 0);

    const auto summoned = [&] {
        List<Ref<EnemyController>> creeps = PoolsManager::Instance()->GetActiveEnemies();
        // The pool lists every active enemy. Dropping the summoner and those that are not
        // standalone leaves the creeps to count.
        creeps.RemoveIf([&](const Ref<EnemyController>& enemy) { return enemy == summoner || !enemy->IsStandalone(); });
        return creeps;
    };
    // Out of the hero's fire, they fill every place and hold it through several reloads.
    int most = 0;
    for (int second = 0; second < 30; ++second) {
        RunSeconds(1);
        for (const Ref<EnemyController>& creep : summoned()) {
            if (creep->Damagable()) creep->AddMod(IDs::MOD_GOD, {1});
        }
        most = std::max(most, summoned().Count());
    }
    // Equality checks both sides: a peak above the magazine means too many creeps, one below it
    // means that some places were never filled.
    EXPECT_EQ(most, summon->MaxMagazine());

    for (const Ref<EnemyController>& creep : summoned()) creep->Die();
    EXPECT_TRUE(RunUntil([&] { return !summoned().empty(); }, 15)) << "the dead kept their places";
}

}  // namespace
}  // namespace BW
