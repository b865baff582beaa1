#include "combat/Leftovers.h"
#include "combat/abilities/AbilityTrigger.h"
#include "combat/abilities/PassiveAbilitiesController.h"
#include "combat/abilities/PassiveAbility.h"
#include "combat/attacks/AttacksController.h"
#include "combat/projectiles/hybrid/ProjectileHybrid.h"
#include "combat/ranged/RangedAttackBase.h"
#include "combat/skills/ActiveSkillBase.h"
#include "data/definitions/DataCollection.h"
#include "data/enemies/EnemyDefinition.h"
#include "data/powerups/PassiveAbilityDefinition.h"
#include "data/skills/ActiveSkillDefinition.h"
#include "engine/Runtime.h"
#include "engine/scene/Templates.h"
#include "support/BattleTest.h"
#include "support/ScreenTest.h"

namespace BW {
namespace {

/// The hero stands on a bare floor with its weapon silent, so that whatever hurts a robot is the power-up's.
class AbilitiesTest : public BattleTest {
protected:
    void SetUp() override {
        StartQuietBattle();
        ProtectHero();
        Hero().AtksController()->Active(false);
    }

    static void Pick(int powerUp) { Hero().AddPowerUp(DataCollection::Instance().GetPowerUp(powerUp), 1); }

    static Ref<AbilityTrigger> Ability(std::string_view name) {
        for (const Ref<AbilityTrigger>& ability :
             Hero().PassiveAbilities()->Owner().GetComponentsInChildren<AbilityTrigger>()) {
            if (ability->Name() == name) return ability;
        }
        return nullptr;
    }

    /// How many times the robot was hurt.
    static Shared<int> Hits(CharacterBase& character) {
        const auto hits = MakeShared<int>(0);
        character.onGetHit.Add(&character, [hits](float atk) { *hits += atk > 0; });
        return hits;
    }

    static Ref<ProjectileHybrid> WeaponShot() {
        return Hero().WeaponCtrl().As<RangedAttackBase>()->ProjectilesPrefab().front().As<ProjectileHybrid>();
    }
};

/// What picking a power-up must lead to.
enum class Effect {
    /// A robot that far away is hurt within the time, and nothing needs to set it off.
    Hurts,
    /// The same, once the hero raises the trigger of the power-up, with a robot killed a step from the victim.
    HurtsWhenRaised,
    /// Raising the trigger gives the hero a bonus.
    Bonus,
    /// Standing still gives the hero a bonus by itself.
    BonusOverTime,
    /// The weapon's shots change.
    ChangesShots,
};

struct Case {
    std::string controller;
    Effect effect;
    float distance = 0;
    /// Of the ability that an evolution upgrades, picked first.
    int main = 0;
};

// Every power-up that names an ability, each seen at work.
TEST_F(AbilitiesTest, EveryPowerUpsAbilityActsInABattle) {
    const List<Case> cases = {
        {"AbilityTriggerMissile", Effect::Hurts, 8},
        {"AbilityTriggerMolotov", Effect::Hurts, 7},
        {"AbilityTriggerFootballer", Effect::Hurts, 8},
        {"AbilityTriggerSwingBlade", Effect::Hurts, 3},
        {"AbilityTriggerAuraFire", Effect::Hurts, 2},
        {"AbilityTriggerLandMine", Effect::Hurts, 1.4f},
        {"AbilityTriggerSkyStrike", Effect::Hurts, 8},
        {"AbilityTriggerKillExplosion", Effect::HurtsWhenRaised, 0},
        {"AbilityTriggerKillShardExplosion", Effect::HurtsWhenRaised, 0},
        {"AbilityTriggerSelfDestruction", Effect::HurtsWhenRaised, 2},
        {"AbilityTriggerReloading", Effect::Bonus},
        {"AbilityTriggerFullReloading", Effect::Bonus},
        {"AbilityTriggerFullCharge", Effect::Bonus},
        {"AbilityTriggerSteady", Effect::BonusOverTime},
        {"AbilityTriggerExplosiveProjectile", Effect::ChangesShots},
        {"AbilityTriggerHomingProjectile", Effect::ChangesShots},
        {"AbilityTriggerShardedProjectile", Effect::ChangesShots},
        {"AbilityTriggerMissileEvol", Effect::Hurts, 8, 61},
        {"AbilityTriggerMolotovEvol", Effect::Hurts, 7, 62},
        {"AbilityTriggerSwingBladeEvol", Effect::Hurts, 3, 66},
        {"AbilityTriggerAuraFireEvol", Effect::Hurts, 2, 63},
        {"AbilityTriggerLandMineEvol", Effect::Hurts, 1.4f, 59},
        {"AbilityTriggerSkyStrikeEvol", Effect::Hurts, 8, 60},
    };

    for (const Shared<PassiveAbilityDefinition>& powerUp : DataCollection::Instance().powerUps) {
        if (powerUp->controller.empty()) continue;
        SCOPED_TRACE(powerUp->name);
        const auto c = std::ranges::find(cases, powerUp->controller, &Case::controller);
        ASSERT_NE(c, cases.end()) << powerUp->controller << " has no case";
        ASSERT_TRUE(Ability(powerUp->controller)) << "the hero has no " << powerUp->controller;

        StartQuietBattle();
        ProtectHero();
        Hero().AtksController()->Active(false);
        if (c->main) Pick(c->main);
        const Ref<EnemyController> victim = SpawnDummy({0, 0, c->effect == Effect::HurtsWhenRaised ? 2 : c->distance});
        const Shared<int> hits = Hits(*victim);
        const float speedBefore = Hero().GetStats().moveSpeedInc;
        const float atkBefore = Hero().GetStats().atkInc;
        const float totalAtkBefore = Hero().GetStats().atkTotalInc;
        const bool shotExploded = WeaponShot()->HitExplosion().Enabled();
        Pick(powerUp->id);

        const Ref<AbilityTrigger> ability = Ability(powerUp->controller);
        EXPECT_TRUE(ability->Initialized());
        EXPECT_TRUE(ability->Owner().IsActive());
        EXPECT_EQ(ability->TriggerType(), powerUp->triggerType);
        if (c->main) {
            const auto main = Hero().PassiveAbilities()->Owner().GetComponentsInChildren<PassiveAbility>();
            EXPECT_TRUE(std::ranges::any_of(main, [](const auto& each) { return each->Evoled(); }));
        }

        PassiveAbilitiesController& abilities = *Hero().PassiveAbilities();
        switch (c->effect) {
            case Effect::Hurts: EXPECT_TRUE(RunUntil([&] { return *hits > 0; }, 14)); break;
            case Effect::HurtsWhenRaised: {
                // A kill a step from the victim; the chances are below 100, so it takes a few.
                const Ref<SceneObject> corpse = Spawn("{}");
                corpse->SetPosition(victim->Owner().Position() + Vec3(1, 0, 0));
                EXPECT_TRUE(RunUntil(
                    [&] {
                        EXPECT_TRUE(abilities.TriggerAbilities(powerUp->triggerType, corpse));
                        RunSeconds(0.3f);
                        return *hits > 0;
                    },
                    10));
                break;
            }
            case Effect::Bonus:
                EXPECT_TRUE(abilities.TriggerAbilities(powerUp->triggerType, nullptr));
                RunSeconds(0.2f);
                EXPECT_TRUE(Hero().GetStats().moveSpeedInc > speedBefore || Hero().GetStats().atkInc > atkBefore ||
                            Hero().GetStats().invincible > 0);
                break;
            case Effect::BonusOverTime:
                // One stack every half second, up to the cap.
                EXPECT_TRUE(RunUntil([&] { return Hero().GetStats().atkTotalInc >= totalAtkBefore + 20; }, 3));
                break;
            case Effect::ChangesShots: {
                const Ref<ProjectileHybrid> shot = WeaponShot();
                EXPECT_TRUE(shot->HitExplosion().Enabled() != shotExploded || shot->HitDivided().Enabled() ||
                            shot->MoveTyp() == ProjectileHybrid::MOVE_HOMING);
                break;
            }
        }

        // Switched off, with the ability that it evolves, it fires no more, and whatever it had out ends and goes back
        // to its pool.
        ability->Owner().SetActive(false);
        if (c->main) Ability(DataCollection::Instance().GetPowerUp(c->main)->controller)->Owner().SetActive(false);
        EXPECT_TRUE(RunUntil([] { return HerosLeftovers().empty(); }, 12)) << "still out: " << HerosLeftovers();
    }
}

// A second pick re-reads the grown numbers, and is not filed twice; stopping undoes what the ability added.
TEST_F(AbilitiesTest, APowerUpPickedAgainGrowsAndStopsCleanly) {
    constexpr int kHitAndRun = 45;
    Pick(kHitAndRun);
    Pick(kHitAndRun);
    PassiveAbilitiesController& abilities = *Hero().PassiveAbilities();
    const float speedBefore = Hero().GetStats().moveSpeedInc;
    EXPECT_TRUE(abilities.TriggerAbilities(IDs::trByReloading, nullptr));
    RunSeconds(0.2f);
    // Two picks: 25 + 15 percent, once.
    EXPECT_FLOAT_EQ(Hero().GetStats().moveSpeedInc - speedBefore, 40);

    EXPECT_TRUE(abilities.StopAbilities(IDs::trByReloading));
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(Hero().GetStats().moveSpeedInc, speedBefore);
    EXPECT_FALSE(abilities.StopAbilities(IDs::trByKill));
    EXPECT_FALSE(abilities.TriggerAbilities(IDs::trByKill, nullptr));
}

// In frames of a sixteenth of a second the strikes' six-second cooldown runs down to exactly nothing, which calls
// them down as surely as running past it does.
TEST_F(AbilitiesTest, ASkyStrikeWhoseCooldownEndsOnTheDotStrikes) {
    constexpr int kSkyStrike = 60;
    const Ref<EnemyController> victim = SpawnDummy({0, 0, 8});
    const Shared<int> hits = Hits(*victim);
    Pick(kSkyStrike);
    constexpr double kSixteenth = 1.0 / 16;
    // Six seconds, and half of one for the blast to grow.
    for (int frame = 0; frame < 104 && *hits == 0; ++frame) Runtime::Step(kSixteenth);
    EXPECT_GT(*hits, 0);
}

// Steady Aim grows by a stack each half second up to its cap, never letting the bonus lapse in between, and loses it
// all at the hero's first step.
TEST_F(AbilitiesTest, SteadyAimHoldsEveryStackUntilTheHeroMoves) {
    constexpr int kSteadyAim = 26;
    const float before = Hero().GetStats().atkTotalInc;
    Pick(kSteadyAim);
    float last = before;
    for (int frame = 0; frame < 180; ++frame) {
        RunFrames();
        const float now = Hero().GetStats().atkTotalInc;
        ASSERT_GE(now, last) << "the bonus lapsed in frame " << frame;
        last = now;
    }
    EXPECT_FLOAT_EQ(last - before, 50);

    Hero().MoveByDragging(Vec3(1, 0, 0));
    RunFrames();
    EXPECT_FLOAT_EQ(Hero().GetStats().atkTotalInc, before);
    Hero().MoveEnd();
}

// The blades circle the hero and are taken back when their ability stops; nothing that it launched stays out.
TEST_F(AbilitiesTest, AStoppedAbilityLeavesNothingRunning) {
    constexpr int kOrbitBlades = 66;
    Pick(kOrbitBlades);
    RunSeconds(0.5f);
    const Ref<AbilityTrigger> blades = Ability("AbilityTriggerSwingBlade");
    const auto flying = [] {
        int count = 0;
        for (const Ref<ProjectileBase>& shot : Pools().GetAllProjectiles(
                 Templates::Require("Combat/Abilities/Shots#Blade").GetComponent<ProjectileBase>())) {
            count += shot->Owner().IsActive();
        }
        return count;
    };
    EXPECT_EQ(flying(), 2);
    for (const Ref<ProjectileBase>& shot :
         Pools().GetAllProjectiles(Templates::Require("Combat/Abilities/Shots#Blade").GetComponent<ProjectileBase>())) {
        if (shot->Owner().IsActive()) EXPECT_LT(glm::distance(shot->Owner().Position(), HeroPosition()), 5);
    }
    blades->Owner().SetActive(false);
    RunFrames();
    EXPECT_EQ(flying(), 0);
}

// A crowd of robots that fire back, against a hero with a handful of power-ups and its first skill: every ability
// finds its mark among them, and the hero's blasts and shots are its own colours beside the robots'.
TEST_F(AbilitiesTest, ACrowdMeetsEveryKindOfAbilityAtOnce) {
    Hero().AtksController()->Active(true);
    for (const int powerUp : {61, 62, 63, 66, 67, 60, 3}) Pick(powerUp);
    const auto skill =
        Hero().AtksController()->InitActiveSkill("AS_CallAirBeam", DataCollection::Instance().GetActiveSkill(1), 1);
    skill->chargeTimer.Update(skill->chargeTimer.RemainTime() + 0.01f);

    List<Ref<EnemyController>> crowd;
    List<Shared<int>> hits;
    for (int i = 0; i < 8; ++i) {
        const float yaw = glm::radians(45.0f * static_cast<float>(i));
        const float reach = i % 2 ? 2.8f : 7.0f;
        crowd.push_back(SpawnDummy({std::sin(yaw) * reach, 0, std::cos(yaw) * reach}, 4000));
        hits.push_back(Hits(*crowd.back()));
    }
    const auto robot = DataCollection::Instance().GetEnemy(1);
    crowd.push_back(SpawnWorkingEnemy(static_cast<IDs::EnemyID>(robot->id), {3, 0, 12}));
    Hero().SetTarget(crowd.front()->Owner());
    Hero().SetTargetCharacter(crowd.front());
    EXPECT_TRUE(Hero().AtksController()->TriggerSkill("AS_CallAirBeam"));
    // The beam's disc fills under its robot.
    RunSeconds(0.3f);
    Pilot pilot;
    CheckScreen(pilot, "Abilities_Crowd");
    RunSeconds(0.5f);
    CheckScreen(pilot, "Abilities_Crowd_Beam");
    RunSeconds(8.4f);
    CheckScreen(pilot, "Abilities_Crowd_Later");
    const int hurt = static_cast<int>(std::ranges::count_if(hits, [](const Shared<int>& each) { return *each > 0; }));
    EXPECT_GE(hurt, 5);
}

}  // namespace
}  // namespace BW
