#include "characters/BattleAssets.h"
#include "combat/attacks/AttackBase.h"
#include "combat/attacks/AttacksController.h"
#include "combat/melee/LeapingRobots.h"
#include "data/definitions/DataCollection.h"
#include "data/enemies/EnemyDefinition.h"

namespace BW {
namespace {

/// Robots that dash or leap at the hero, which nothing hurts.
class LeapsTest : public LeapingRobotsTest {
protected:
    void SetUp() override {
        StartQuietBattle();
        ProtectHero();
        Hero().AtksController()->Active(false);
    }
};

// A robot killed while it aims, or in the middle of a run of dashes or leaps, ends its attack there: its warning goes
// back to the pool and nothing of it runs on, in this life or the next.
TEST_F(LeapsTest, ARobotKilledWhileItAimsLeavesNothingRunning) {
    for (const LeapingRobot& c : kLeapingRobots) {
        SCOPED_TRACE(c.attack);
        const Ref<EnemyController> robot = Spawn(c);
        ASSERT_TRUE(RunUntil(
            [&] {
                const Ref<AttackBase> attack = robot->AtksController()->CurAttack();
                return attack && attack->Name() == c.attack && attack->IsAttacking() && Warnings() > 0;
            },
            15));
        const Ref<AttackBase> attack = robot->AtksController()->CurAttack();
        robot->Die();
        RunSeconds(0.5f);
        EXPECT_FALSE(attack->IsAttacking());
        EXPECT_EQ(Warnings(), 0u);
        RunSeconds(3);
        EXPECT_EQ(Warnings(), 0u);
        EXPECT_FALSE(attack->IsAttacking());
    }
}

// Nothing but a knockback moves the hero, and knockbacks are off: a boss that lunges or lands on it, or walks into
// it, leaves it where it stands.
TEST_F(LeapsTest, ABossThatRunsOrLandsIntoTheHeroDoesNotShoveIt) {
    // Below half its health the first leaps in a run; at full health the second lunges.
    for (const auto& [boss, health] : {std::pair(4, 0.4f), std::pair(38, 1.0f)}) {
        SCOPED_TRACE(boss);
        const Vec3 start = HeroPosition();
        const Ref<EnemyController> robot = SpawnWorkingEnemy(static_cast<IDs::EnemyID>(boss), {0, 0, 5});
        robot->SetCurHP(robot->MaxHP() * health);
        float farthest = 0;
        for (int frame = 0; frame < 600; ++frame) {
            RunFrames();
            farthest = std::max(farthest, glm::length(Math::Flat(HeroPosition() - start)));
        }
        EXPECT_LT(farthest, 0.3f);
        robot->Die();
        RunSeconds(3);
    }
}

}  // namespace
}  // namespace BW
