#pragma once

#include "support/BattleTest.h"

namespace BW {

/// A robot that dashes or leaps at the hero, and the health at which it does.
struct LeapingRobot {
    IDs::EnemyID robot;
    /// In hundredths of its most: below half its health a robot turns to its run of dashes or leaps.
    float health;
    /// The attack's component.
    const char* attack;
};

inline const LeapingRobot kLeapingRobots[] = {
    {static_cast<IDs::EnemyID>(17), 100, "MeleeDashAttack"},
    {static_cast<IDs::EnemyID>(6), 40, "MeleeDashMultiAttack"},
    {static_cast<IDs::EnemyID>(2), 100, "MeleeJumpAttack"},
    {static_cast<IDs::EnemyID>(4), 40, "MeleeJumpMultiAttack"},
};

/// A battle against such robots, and the warnings that they draw on the ground.
class LeapingRobotsTest : public BattleTest {
protected:
    static size_t Warnings() {
        return Pools().GetActiveLineWarnings().size() + Pools().GetActiveCircleWarnings().size();
    }

    /// One of them, seven units ahead of the hero, working and at the health of its attack.
    static Ref<EnemyController> Spawn(const LeapingRobot& leaper) {
        const Ref<EnemyController> robot = SpawnWorkingEnemy(leaper.robot, {0, 0, 7});
        robot->SetCurHP(robot->MaxHP() * leaper.health / 100);
        return robot;
    }
};

}  // namespace BW
