#include "combat/attacks/AttackBase.h"
#include "combat/attacks/AttackSettings.h"
#include "combat/attacks/AttacksController.h"
#include "combat/projectiles/ProjectileBase.h"
#include "engine/scene/Templates.h"
#include "support/BattleTest.h"

namespace BW {
namespace {

/// Watchposts that aim and hold beams at the hero, whom nothing hurts.
class HeldShotsTest : public BattleTest {
protected:
    void SetUp() override {
        StartQuietBattle();
        ProtectHero();
        Hero().AtksController()->Active(false);
    }

    static int Flying(std::string_view path) {
        int count = 0;
        for (const Ref<ProjectileBase>& shot :
             Pools().GetAllProjectiles(Templates::Require(path).GetComponent<ProjectileBase>())) {
            count += shot->Owner().IsActive();
        }
        return count;
    }
};

// An aimed shot so fast that it has no time to aim fires at once, rather than never.
TEST_F(HeldShotsTest, AnAimedShotWithoutAimingTimeStillFires) {
    const Ref<EnemyController> post = SpawnWorkingEnemy(static_cast<IDs::EnemyID>(21), {0, 0, 8});
    const Ref<AttackBase> attack = post->AtksController()->Attacks().front();
    const auto settings = MakeShared<AttackSettings>(*attack->Settings());
    settings->animationSpeedInc = 100;
    attack->Refresh(settings);
    EXPECT_TRUE(RunUntil([] { return Flying("Combat/Projectiles/Enemy#Needle") > 0; }, 8));
}

// A held beam is the attack's own: the pool never lists it, so clearing the pool between areas cannot hand it to
// another robot.
TEST_F(HeldShotsTest, AHeldBeamStaysOutOfThePool) {
    const Ref<EnemyController> post = SpawnWorkingEnemy(static_cast<IDs::EnemyID>(22), {0, 0, 8});
    const auto beams = [] {
        return Pools().GetAllProjectiles(
            Templates::Require("Combat/Projectiles/Enemy#Beam").GetComponent<ProjectileBase>());
    };
    ASSERT_TRUE(RunUntil([&] { return !post->Owner().GetComponentsInChildren<ProjectileBase>().empty(); }, 10));
    const Ref<ProjectileBase> held = post->Owner().GetComponentsInChildren<ProjectileBase>().front();
    EXPECT_FALSE(beams().Contains(held));
}

}  // namespace
}  // namespace BW
