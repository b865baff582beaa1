/*
 * Lands single blows on dummies or on the hero in a quiet battle and reads the outcome from hit
 * points, stats, velocity and worn effects. Most tests begin with StartHolding, which shields the
 * hero and stops him firing, so that nothing but the test's own blows changes the numbers. The
 * tests of the hero's own deaths start the battle without that shield. Time moves only through the
 * Run calls, so the waits between blows are part of what is tested.
 */
#include "characters/effects/CharacterHitFX.h"
#include "combat/damage/AttackInfo.h"
#include "data/campaign/MapsGroup.h"
#include "data/ids/EnemyIds.h"
#include "data/ids/ModIds.h"
#include "engine/physics/RigidBody.h"
#include "framework/effects/FX_ParticleComponent.h"
#include "support/BattleTest.h"

namespace BW {
namespace {

/// Hits on characters that stand still, from a hero that holds its fire.
class HitsTest : public BattleTest {
protected:
    void StartHolding() {
        StartQuietBattle();
        ProtectHero();
        Hero().enableAutoAttack = false;
    }

    // Dodging is ruled out, so that a blow from here never fails by a chance roll.
    static AttackInfo Blow(float atk) { return {.atk = atk, .ignoreDodge = true}; }

    /// The status effects that it wears.
    static int Worn(const CharacterBase& character) {
        // Inactive ones are skipped, so an effect that is merely switched off no longer counts.
        return character.Owner().GetComponentsInChildren<FX_ParticleComponent>(Inactive::Skip).Count();
    }
};

TEST_F(HitsTest, AHitIsDodgedOnlyByChanceAndKillsOutrightUnlessTheEnemyResists) {
    StartHolding();
    // The hit points left tell the outcome of a blow of 10 on 100: 100 is a dodge, 90 a plain hit
    // and 0 an outright kill. In the last two rows the enemy's id turns the outright kill into a
    // plain hit.
    const struct {
        float dodge;
        bool ignoreDodge, instantKill;
        int id;
        float hpLeft;
    } cases[] = {
        {0, false, false, 0, 90}, {100, false, false, 0, 100},         {100, true, false, 0, 90},
        {0, false, true, 0, 0},   {0, false, true, IDs::R_TECH_2, 90}, {0, false, true, IDs::R_HERMIT_2, 90},
    };
    for (const auto& hit : cases) {
        const Ref<EnemyController> dummy = SpawnDummy({0, 0, 4}, 100);
        if (hit.id) dummy->id = hit.id;
        dummy->AddMod(IDs::MOD_DODGE_CHANCE, {hit.dodge});
        // Starts empty, and an empty optional does not equal 0. A dodge must therefore still raise
        // onGetHit, with 0, or the comparison below fails.
        std::optional<float> heard;
        dummy->onGetHit.Add([&heard](float atk) { heard = atk; });

        const bool dodged = hit.hpLeft == 100;
        EXPECT_EQ(dummy->GetHit({.atk = 10, .ignoreDodge = hit.ignoreDodge, .instantKill = hit.instantKill}, {}),
                  !dodged);
        EXPECT_EQ(heard, dodged ? 0 : 10);
        EXPECT_EQ(dummy->CurrentHP(), hit.hpLeft) << "dodge " << hit.dodge << ", id " << hit.id;
        EXPECT_EQ(dummy->IsDead(), hit.hpLeft == 0);
        // Clears the survivor away, because the next row's dummy is spawned at the same offset.
        if (!dummy->IsDead()) dummy->Die();
        RunSeconds(1);
    }
}

TEST_F(HitsTest, PushesWithinFourFramesAddUpAndResistanceStopsThem) {
    std::string settings = *Assets::ReadText("GameSettings");
    const std::string noPush = R"("noKnockback": true)";
    // The text must match the settings file to the letter: if it is not found, replace gets npos
    // as its position and throws. The relaunch has to come before the battle starts, so that the
    // battle runs on the changed settings.
    settings.replace(settings.find(noPush), noPush.size(), R"("noKnockback": false)");
    RelaunchWithData("GameSettings", settings);
    StartHolding();
    const Ref<EnemyController> dummy = SpawnDummy({0, 0, 4});

    AttackInfo push = Blow(1);
    // The length of 2 is deliberate input: the first push below still gives 5 and not 10, so the
    // direction counts without its length.
    push.direction = {2, 0, 0};
    push.knockback = 5;
    const auto pushed = [&] {
        const float before = dummy->GetRigidBody()->Velocity().x;
        dummy->GetHit(push, {});
        return dummy->GetRigidBody()->Velocity().x - before;
    };
    EXPECT_FLOAT_EQ(pushed(), 5);
    RunFrames(2);
    // Two frames after the first push the second one adds 5 + 5 = 10 at once. Four more frames on,
    // the sum has lapsed and a push gives 5 again.
    EXPECT_FLOAT_EQ(pushed(), 10);
    RunFrames(4);
    EXPECT_FLOAT_EQ(pushed(), 5);

    dummy->AddMod(IDs::MOD_KNOCKBACK_RESISTANCE, {100});
    EXPECT_FALSE(dummy->KnockBack({1, 0, 0}, 5));
}

TEST_F(HitsTest, AParalysisHoldsOncePerSecondAndOnlySlowsABoss) {
    StartHolding();
    const Ref<EnemyController> dummy = SpawnDummy({0, 0, 4});
    const Ref<EnemyController> boss = SpawnWorkingEnemy(IDs::EnemyID{4}, {0, 0, -6});
    ASSERT_EQ(boss->CharType(), CharacterType::EnemyBoss);

    const auto stun = [](EnemyController& enemy, float slow) {
        AttackInfo blow = Blow(1);
        // A chance of 100 makes the paralysis certain, so a refusal can only come from the rules
        // under test.
        blow.paralyze.chance = 100;
        blow.paralyze.duration = 2;
        blow.paralyze.moveSpeedDec = slow;
        enemy.GetHit(blow, {});
        RunFrames();
    };
    stun(*dummy, 40);
    EXPECT_EQ(dummy->GetStats().paralyzed, 1);
    EXPECT_EQ(dummy->GetStats().moveSpeedInc, -40);
    stun(*dummy, 60);
    EXPECT_EQ(dummy->GetStats().moveSpeedInc, -40) << "a second paralysis within a second";
    RunSeconds(1);
    stun(*dummy, 60);
    // The new slow replaces the old one, though the first paralysis of 2 seconds has not run out:
    // the result is -60, not -100.
    EXPECT_EQ(dummy->GetStats().moveSpeedInc, -60);
    // Just longer than the 2 seconds of the paralysis, after which both the hold and the slow must
    // be gone.
    RunSeconds(2.1f);
    EXPECT_EQ(dummy->GetStats().paralyzed, 0);
    EXPECT_EQ(dummy->GetStats().moveSpeedInc, 0);

    stun(*boss, 40);
    EXPECT_EQ(boss->GetStats().paralyzed, 0);
    EXPECT_EQ(boss->GetStats().moveSpeedInc, -40);
}

TEST_F(HitsTest, AFlashIsNotDrawnOutByMoreHits) {
    StartHolding();
    const Ref<EnemyController> dummy = SpawnDummy({0, 0, 4});
    const Ref<CharacterHitFX> flash = dummy->Owner().GetComponentInChildren<CharacterHitFX>();
    dummy->GetHit(Blow(1), {});
    RunSeconds(0.05f);
    dummy->GetHit(Blow(1), {});
    EXPECT_TRUE(flash->IsEnabled());
    RunSeconds(0.06f);
    // This is 0.11 seconds after the first hit but only 0.06 after the second, so a flash that
    // began anew with the second hit could still be showing.
    EXPECT_FALSE(flash->IsEnabled());
}

TEST_F(HitsTest, StatusEffectsComeAndGoWithTheirModifiersAndEndWithADeath) {
    StartHolding();
    const Ref<EnemyController> dummy = SpawnDummy({0, 0, 4});
    // The count before any modifier is the base, so effects the dummy already wears do not disturb
    // the test.
    const int bare = Worn(*dummy);
    for (int time = 0; time < 2; ++time) {
        dummy->AddMod(IDs::MOD_INVINCIBLE, {1});
        // A second helping of the modifier adds no second effect, and taking off 2 at once undoes
        // both. The next round shows that the effect can come back after it has ended.
        dummy->AddMod(IDs::MOD_INVINCIBLE, {1});
        EXPECT_EQ(Worn(*dummy), bare + 1);
        dummy->RemoveMod(IDs::MOD_INVINCIBLE, {2});
        RunSeconds(0.6f);
        EXPECT_EQ(Worn(*dummy), bare);
    }

    // The hero's slow shows a chain, which a death takes away for good.
    const auto chains = [] {
        const auto worn = Hero().Owner().GetComponentsInChildren<FX_ParticleComponent>(Inactive::Skip);
        return std::ranges::count_if(
            worn, [](const auto& effect) { return effect->Name().find("Chain") != std::string::npos; });
    };
    Hero().AddMod(IDs::MOD_MOVE_SPEED_INC, {-30});
    EXPECT_EQ(chains(), 1);
    // Takes off the hero's shield, so that the blow of 1 is able to kill him.
    Hero().RemoveMod(IDs::MOD_GOD, {1});
    Hero().GetHit(Blow(1), {});
    ASSERT_TRUE(RunUntilState(BattleState::Idle));
    RunSeconds(0.6f);
    EXPECT_EQ(chains(), 0);
    Hero().RemoveMod(IDs::MOD_MOVE_SPEED_INC, {-30});
    ASSERT_TRUE(RunUntilState(BattleState::Run));
    EXPECT_EQ(chains(), 0);
}

TEST_F(HitsTest, ShieldsTakeTheFirstDeathsAndStandTheHeroUpAgain) {
    StartQuietBattle();
    Hero().AddMod(IDs::MOD_GUARD, {2});
    const int lives = Hero().GetLives();
    for (int shield = 1; shield <= 2; ++shield) {
        ASSERT_TRUE(Hero().GetHit(Blow(1), {}));
        EXPECT_EQ(Hero().CurState(), PlayerState::DYING);
        EXPECT_FALSE(Hero().GetHit(Blow(1), {})) << "a death within a death";
        ASSERT_TRUE(RunUntil([] { return Hero().CurState() == PlayerState::LIVE; }));
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(Hero().record.guardBreak, shield);
        EXPECT_EQ(Hero().GetLives(), lives);
        EXPECT_EQ(Hero().CurrentHP(), Hero().MaxHP());

        // He stands up invincible for about 3 seconds: at 2.9 a blow is refused, and at 3.1 the
        // next round's blow, or the last one after the loop, must land.
        RunSeconds(2.9f);
        EXPECT_FALSE(Hero().GetHit(Blow(1), {})) << "still invincible";
        RunSeconds(0.2f);
    }

    // Both shields are spent, so this death costs a life and leaves the count of broken shields at
    // 2.
    ASSERT_TRUE(Hero().GetHit(Blow(1), {}));
    ASSERT_TRUE(RunUntilState(BattleState::Idle));
    EXPECT_EQ(Hero().CurState(), PlayerState::DEAD);
    EXPECT_EQ(Hero().GetLives(), lives - 1);
    EXPECT_EQ(Hero().record.guardBreak, 2);

    // Invincibility given again while it lasts leaves no opening.
    ASSERT_TRUE(RunUntilState(BattleState::Run));
    RunSeconds(1);
    Hero().Invincible(1);
    EXPECT_FALSE(Hero().GetHit(Blow(1), {}));
    EXPECT_EQ(Hero().CurState(), PlayerState::LIVE);
}

TEST_F(HitsTest, OnAReplayedMapTheFirstHitInTheFirstAreaMissesWhateverItIs) {
    MapData& map = *Game().MapsGroup().GetMap(3);
    const auto areas = map.GetAreas(false);
    // Records the last wave of the last area, which makes the map a replayed one. Both numbers
    // count from 0: with 5 areas and 10 waves in the last, 4 and 9 are saved. It has to be done
    // before the battle starts.
    map.SaveRecord(areas.Count() - 1, areas.back()->definition->totalWaves - 1, 0, false, 60, Stylist::Type::C, 0);
    StartQuietBattle();

    // Blow rules out a dodge by chance, so this miss comes from the replay rule alone.
    EXPECT_FALSE(Hero().GetHit(Blow(1), {}));
    EXPECT_EQ(Hero().CurState(), PlayerState::LIVE);
    RunSeconds(0.2f);
    EXPECT_TRUE(Hero().GetHit(Blow(1), {})) << "only the first";
}

}  // namespace
}  // namespace BW
