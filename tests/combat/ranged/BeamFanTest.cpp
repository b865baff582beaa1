#include "characters/weapons/WeaponLaserSight.h"
#include "combat/attacks/AttackBase.h"
#include "combat/attacks/AttackSettings.h"
#include "combat/attacks/AttacksController.h"
#include "support/BattleTest.h"

namespace BW {
namespace {

/// The boss whose fan of beams is announced by one laser sight per beam.
class BeamFanTest : public BattleTest {
protected:
    void SetUp() override {
        StartQuietBattle();
        ProtectHero();
        Hero().AtksController()->Active(false);
    }
};

// Each new life of the boss sets up its fan again: it reuses the sights it has and adds only those that a wider fan
// needs, so every beam has its sight and none piles up.
TEST_F(BeamFanTest, AFanReusesItsSightsAndGrowsToEachBeam) {
    const Ref<EnemyController> boss = SpawnWorkingEnemy(static_cast<IDs::EnemyID>(11), {0, 0, 8});
    boss->AtksController()->Active(false);
    Ref<AttackBase> fan;
    for (const Ref<AttackBase>& attack : boss->AtksController()->Attacks()) {
        if (attack->Name() == "RangedBeamFocusFanSpreadAttack") fan = attack;
    }
    ASSERT_TRUE(fan);
    const auto sights = [&] { return boss->Owner().GetComponentsInChildren<WeaponLaserSight>().size(); };

    const auto settings = [&](int beams) {
        const auto s = MakeShared<AttackSettings>(*fan->Settings());
        s->projectileSpread = beams;
        return s;
    };
    fan->Init(boss, settings(3));
    const size_t three = sights();
    fan->Init(boss, settings(3));
    EXPECT_EQ(sights(), three);
    fan->Refresh(settings(5));
    EXPECT_EQ(sights(), three + 2);
    fan->Init(boss, settings(2));
    EXPECT_EQ(sights(), three + 2);
}

}  // namespace
}  // namespace BW
