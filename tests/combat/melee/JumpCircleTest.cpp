#include "combat/attacks/AttackSettings.h"
#include "combat/attacks/AttacksController.h"
#include "combat/melee/MeleeJumpAttack.h"
#include "support/BattleTest.h"

namespace BW {
namespace {

/// A leaping robot that only leaps when the test says so, at a hero whom nothing hurts.
class JumpCircleTest : public BattleTest {
protected:
    void SetUp() override {
        StartQuietBattle();
        ProtectHero();
        Hero().AtksController()->Active(false);
        m_Robot = SpawnWorkingEnemy(static_cast<IDs::EnemyID>(2), {0, 0, 5});
        m_Robot->AtksController()->Active(false);
        for (const Ref<AttackBase>& attack : m_Robot->AtksController()->Attacks()) {
            if (const auto jump = attack.As<MeleeJumpAttack>()) m_Jump = jump;
        }
        ASSERT_TRUE(m_Jump);
        // Past the attack's start delay.
        ASSERT_TRUE(RunUntil([&] { return m_Jump->CanAttack(); }, 3));
    }

    static size_t Circles() { return Pools().GetActiveCircleWarnings().size(); }

    Ref<EnemyController> m_Robot;
    Ref<MeleeJumpAttack> m_Jump;
};

// With every landing point blocked the robot stays where it stands, rather than leaping to a point of an earlier
// jump or to the middle of the world.
TEST_F(JumpCircleTest, ABlockedLandingKeepsTheRobotWhereItStands) {
    Spawn(R"({"layer": "Obstacle", "tag": "Obstacle", "BoxCollider": {"size": [6, 3, 6], "isTrigger": true}})")
        ->SetPosition(HeroPosition());
    RunSeconds(0.05f);
    const Vec3 start = m_Robot->Owner().Position();
    ASSERT_TRUE(m_Jump->TriggerAttack({}));
    EXPECT_LT(glm::distance(Math::Flat(m_Jump->Destination()), Math::Flat(start)), 0.01f);
}

// A jump cancelled in the air flies on with its circle; a new jump started meanwhile gives that circle back before
// it draws its own, so none stays on the floor for the rest of the area.
TEST_F(JumpCircleTest, ANewJumpReturnsTheCircleOfTheLastOne) {
    const auto settings = MakeShared<AttackSettings>(*m_Jump->Settings());
    settings->instantReload = true;
    m_Jump->Refresh(settings);

    const float ground = m_Robot->Owner().Position().y;
    ASSERT_TRUE(m_Jump->TriggerAttack({}));
    ASSERT_TRUE(RunUntil([&] { return m_Robot->Owner().Position().y > ground + 0.3f; }, 4));
    m_Jump->CancelAttack();
    ASSERT_EQ(Circles(), 1u);

    ASSERT_TRUE(m_Jump->TriggerAttack({}));
    EXPECT_EQ(Circles(), 1u);
    ASSERT_TRUE(RunUntil([&] { return !m_Jump->IsAttacking(); }, 4));
    EXPECT_EQ(Circles(), 0u);
}

}  // namespace
}  // namespace BW
