#include "combat/attacks/AttackBase.h"
#include "combat/attacks/AttacksController.h"
#include "combat/melee/LeapingRobots.h"
#include "data/ids/ModIds.h"

namespace BW {
namespace {

/// Robots that dash or leap at a hero who sidesteps every blow, so that each blow that would have landed is seen.
class WarningsTest : public LeapingRobotsTest {
protected:
    void Arm() {
        StartQuietBattle();
        Hero().AtksController()->Active(false);
        Hero().AddMod(IDs::MOD_DODGE_CHANCE, {100});
    }
};

// Every dash and leap is marked on the ground long enough before it lands for the hero to walk out of its way: a
// couple of units at his pace, and a moment to see it.
TEST_F(WarningsTest, EveryDashAndLeapIsMarkedInTimeToStepAway) {
    constexpr float kTimeToStepAway = 0.5f;
    for (const LeapingRobot& c : kLeapingRobots) {
        SCOPED_TRACE(c.attack);
        Arm();
        const Ref<EnemyController> robot = Spawn(c);

        float now = 0;
        std::optional<float> warned, struck;
        Hero().onGetHit.Add(&now, [&](float) {
            if (warned && !struck) struck = now;
        });
        const bool landed = RunUntil(
            [&] {
                now += static_cast<float>(kFrame);
                const Ref<AttackBase> attack = robot->AtksController()->CurAttack();
                const bool announcing = attack && attack->Name() == c.attack && attack->IsAttacking();
                if (!warned && announcing && Warnings() > 0) warned = now;
                return struck.has_value();
            },
            15);
        Hero().onGetHit.RemoveAll(&now);
        ASSERT_TRUE(warned) << "it was never marked";
        ASSERT_TRUE(landed) << "it never reached the hero";
        EXPECT_GE(*struck - *warned, kTimeToStepAway);
    }
}

}  // namespace
}  // namespace BW
