#include "combat/Leftovers.h"
#include "combat/attacks/AttackBase.h"
#include "combat/attacks/AttacksController.h"
#include "combat/explosions/SphereFieldExplosion.h"
#include "combat/projectiles/ProjectileShot.h"
#include "combat/skills/ActiveSkillBase.h"
#include "data/definitions/DataCollection.h"
#include "data/skills/ActiveSkillDefinition.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "support/BattleTest.h"

namespace BW {
namespace {

/// The hero stands on a bare floor with its weapon silent, and a robot to aim its skills at.
class ActiveSkillsTest : public BattleTest {
protected:
    void SetUp() override {
        StartQuietBattle();
        ProtectHero();
        Hero().AtksController()->Active(false);
    }

    static Ref<ActiveSkillBase> Give(const ActiveSkillDefinition& definition) {
        return Hero().AtksController()->InitActiveSkill(definition.controller,
                                                        DataCollection::Instance().GetActiveSkill(definition.id), 1);
    }

    static void Aim(EnemyController& robot) {
        Hero().SetTarget(robot.Owner());
        Hero().SetTargetCharacter(&robot);
    }

    /// Fills one charge, as so many seconds of walking would.
    static void Charge(ActiveSkillBase& skill) { skill.chargeTimer.Update(skill.chargeTimer.RemainTime() + 0.01f); }

    static Shared<int> Hits(CharacterBase& character) {
        const auto hits = MakeShared<int>(0);
        character.onGetHit.Add(&character, [hits](float atk) { *hits += atk > 0; });
        return hits;
    }
};

/// What a skill does once fired.
enum class Effect { HurtsTheTarget, HastesTheHero, RaisesAWall };

// Every skill of the data has its object, starts spent, fills as written, fires once charged and has its effect.
TEST_F(ActiveSkillsTest, EverySkillChargesFiresAndActs) {
    const OrderedMap<std::string, Effect> effects = {
        {"AS_CallAirBeam", Effect::HurtsTheTarget},
        {"AS_CallAirBeam_Orbital", Effect::HurtsTheTarget},
        {"AS_BasicBuff", Effect::HastesTheHero},
        {"AS_SummonTurret", Effect::HurtsTheTarget},
        {"AS_SummonTurret_Cannon", Effect::HurtsTheTarget},
        {"AS_EMPField", Effect::RaisesAWall},
        {"AS_ThrowSphereField", Effect::HurtsTheTarget},
    };
    for (const Shared<ActiveSkillDefinition>& definition : DataCollection::Instance().activeSkills) {
        SCOPED_TRACE(definition->controller);
        ASSERT_TRUE(effects.Contains(definition->controller)) << "no case";
        StartQuietBattle();
        ProtectHero();
        Hero().AtksController()->Active(false);
        const Ref<EnemyController> robot = SpawnDummy({0, 0, 6});
        const Shared<int> hits = Hits(*robot);
        Aim(*robot);

        const Ref<ActiveSkillBase> skill = Give(*definition);
        ASSERT_TRUE(skill);
        EXPECT_TRUE(skill->Owner().IsActive());
        EXPECT_EQ(skill->CurStack(), definition->stack);
        EXPECT_FALSE(skill->IsFullCharge());
        EXPECT_FALSE(Hero().AtksController()->TriggerSkill(definition->controller));
        EXPECT_NEAR(skill->chargeTimer.timeTarget, definition->chargeTime, definition->chargeTime * 0.1f);

        for (int i = 0; i < definition->stack; ++i) Charge(*skill);
        EXPECT_TRUE(skill->IsFullCharge());
        EXPECT_EQ(skill->CurStack(), 0);

        // The sphere is thrown by a clip, whose events reach the skill only while the hero's attacks listen; its
        // weapon is put away instead.
        const bool thrown = definition->controller == "AS_ThrowSphereField";
        if (thrown) {
            Hero().AtksController()->Active(true);
            Hero().WeaponCtrl()->Owner().SetActive(false);
        }
        const float speedBefore = Hero().GetStats().moveSpeedInc;
        ASSERT_TRUE(Hero().AtksController()->TriggerSkill(definition->controller));
        // A thrown skill spends its charge as it lets go.
        EXPECT_EQ(skill->IsFullCharge(), thrown);
        EXPECT_NE(skill->chargeTimer.IsRunning(), thrown);

        switch (effects.At(definition->controller)) {
            case Effect::HurtsTheTarget: EXPECT_TRUE(RunUntil([&] { return *hits > 0; }, 8)); break;
            case Effect::HastesTheHero:
                RunSeconds(0.2f);
                EXPECT_GT(Hero().GetStats().moveSpeedInc, speedBefore);
                break;
            case Effect::RaisesAWall: {
                const Ref<SceneObject> wall = skill->Owner().Find("Wall");
                ASSERT_TRUE(wall);
                EXPECT_TRUE(wall->IsActive());
                EXPECT_TRUE(RunUntil([&] { return !wall->IsActive(); }, 8));
                break;
            }
        }
        EXPECT_FALSE(skill->IsFullCharge());
        EXPECT_TRUE(skill->chargeTimer.IsRunning());

        // Turrets run out of shells, fields and walls out of time, and all of it goes back to its pool.
        EXPECT_TRUE(RunUntil([] { return HerosLeftovers().empty(); }, 15)) << "still out: " << HerosLeftovers();
    }
}

// Two beams in a row go to two robots while there are two; with one, both strike it.
TEST_F(ActiveSkillsTest, TheBeamTurnsToAnotherRobotTheSecondTime) {
    const Ref<EnemyController> first = SpawnDummy({0, 0, 6});
    const Ref<EnemyController> second = SpawnDummy({4, 0, 7});
    const Shared<int> firstHits = Hits(*first);
    const Shared<int> secondHits = Hits(*second);
    const Ref<ActiveSkillBase> beam = Give(*DataCollection::Instance().GetActiveSkill(1));
    ASSERT_EQ(beam->IdString(), "AS_CallAirBeam");

    for (int cast = 0; cast < 2; ++cast) {
        Aim(*first);
        Charge(*beam);
        ASSERT_TRUE(Hero().AtksController()->TriggerSkill("AS_CallAirBeam"));
        RunSeconds(2);
    }
    EXPECT_GT(*firstHits, 0);
    EXPECT_GT(*secondHits, 0);
}

// A skill fills only while the hero walks.
TEST_F(ActiveSkillsTest, ASkillChargesAsTheHeroWalks) {
    const Ref<ActiveSkillBase> beam = Give(*DataCollection::Instance().GetActiveSkill(1));
    RunSeconds(1);
    const float still = beam->ChargeProgress();
    EXPECT_FLOAT_EQ(still, 0);
    for (int frame = 0; frame < 60; ++frame) {
        Hero().MoveByDragging({frame < 30 ? 1.0f : -1.0f, 0, 0});
        RunFrames();
    }
    Hero().MoveEnd();
    EXPECT_GT(beam->ChargeProgress(), still);
}

// The wall stops a robot's shot before it reaches the hero, and lets the hero's own through.
TEST_F(ActiveSkillsTest, TheWallStopsTheRobotsShotsButNotTheHeros) {
    const Ref<EnemyController> gunner = SpawnDummy({0, 0, 9});
    const auto fire = [&](std::string_view path, CharacterBase& owner, Vec3 from, Vec3 direction) {
        const auto settings = MakeShared<ProjectileSettings>();
        settings->atk = 1;
        settings->speed = 20;
        settings->maxRange = 30;
        const auto shot = owner.AtksController()->SpawnProjectile(
            Templates::Require(path).GetComponent<ProjectileBase>(), settings, from, direction);
        shot->Fire(nullptr);
        return shot;
    };

    const Ref<ActiveSkillBase> wall = Give(*DataCollection::Instance().GetActiveSkill(4));
    ASSERT_EQ(wall->IdString(), "AS_EMPField");
    Charge(*wall);
    ASSERT_TRUE(Hero().AtksController()->TriggerSkill("AS_EMPField"));
    RunSeconds(0.5f);

    const auto orb =
        fire("Combat/Projectiles/Enemy#Orb", *gunner, HeroPosition() + Vec3(0, 1, 8), {0, 0, -1}).As<ProjectileShot>();
    ASSERT_TRUE(RunUntil([&] { return !orb->IsFiring(); }, 2));
    EXPECT_GT(glm::distance(Math::Flat(orb->Owner().Position()), Math::Flat(HeroPosition())), 2.5f);

    const Shared<int> hits = Hits(*gunner);
    fire("Combat/Projectiles/Hero#Pistol", Hero(), HeroPosition() + Vec3(0, 1, 1), {0, 0, 1});
    EXPECT_TRUE(RunUntil([&] { return *hits > 0; }, 2));
}

}  // namespace
}  // namespace BW
