#include "characters/base/ICharacterAnimator.h"
#include "combat/attacks/AttackBase.h"
#include "combat/attacks/AttacksController.h"
#include "combat/damage/AttackInfo.h"
#include "data/enemies/NPCsGroup.h"
#include "support/BattleTest.h"

namespace BW {
namespace {

/// Every enemy of the data, as the battle brings it: out of its pool, fighting, hurt, dying, and back.
class EnemyScenario : public BattleTest {
protected:
    /// Where each comes in: in front of the hero, within his aim.
    static constexpr Vec3 kOffset{0, 0, 6};

    /// Runs one life of the enemy, from its spawn to its return to the pool, and says what went wrong.
    static void Live(const Ref<EnemyController>& enemy) {
        ASSERT_TRUE(RunUntil([&] { return enemy->StartedStateMachine(); }, 5)) << "it never finished appearing";

        // Out of the hero's fire until it has struck once.
        enemy->AddMod(IDs::MOD_GOD, {1});
        int strikes = 0;
        const Ref<ICharacterAnimator> animator = enemy->AnimController();
        animator->onAttackEvent.Add(&strikes, [&] { ++strikes; });
        animator->onAttackStart.Add(&strikes, [&] { ++strikes; });
        // Jumps and spells play no attack clip: their attack says it is under way.
        const auto attacking = [&] {
            return std::ranges::any_of(enemy->AtksController()->Attacks(),
                                       [](const Ref<AttackBase>& attack) { return attack->IsAttacking(); });
        };
        EXPECT_TRUE(RunUntil([&] { return strikes > 0 || attacking(); }, 20)) << "it never struck";
        animator->onAttackEvent.RemoveAll(&strikes);
        animator->onAttackStart.RemoveAll(&strikes);

        int hits = 0;
        enemy->onGetHit.Add(&hits, [&](float) { ++hits; });
        enemy->RemoveMod(IDs::MOD_GOD, {1});
        const float hp = enemy->MaxHP();
        // Blows of a fifth of its life, as fast as a boss's phases let them land.
        const AttackInfo blow{.owner = &Hero(), .atk = hp / 5, .ignoreDodge = true};
        EXPECT_TRUE(RunUntil(
            [&] {
                if (enemy->Damagable()) enemy->GetHit(blow, enemy->Owner().Position());
                return enemy->IsDead();
            },
            30))
            << "it never died";
        enemy->onGetHit.RemoveAll(&hits);
        EXPECT_GT(hits, 0) << "it died without a hit";
        // Five blows kill, unless a phase gate holds the hit points back.
        const bool hasPhases = enemy->CharType() == CharacterType::EnemyBoss && !enemy->settings->hpPhases.empty();
        if (hasPhases) EXPECT_GT(hits, 5) << "its phases held nothing back";
        EXPECT_TRUE(RunUntil([&] { return !enemy->Owner().IsActive(); }, 10)) << "it never went back to its pool";
        // Whatever went wrong stays with this enemy.
        if (enemy->Owner().IsActive()) enemy->SetCurHP(0);
        RunUntil([&] { return !enemy->Owner().IsActive(); }, 10);
    }
};

TEST_F(EnemyScenario, EveryEnemyComesTwiceFromItsPoolStrikesIsHurtAndDies) {
    StartQuietBattle();
    ProtectHero();
    const Vec3 start = HeroPosition();
    for (const Ref<EnemyData>& row : Game().NPCsGroup().GetEnemies()) {
        // A boss's blows may have thrown him far off.
        Hero().Owner().SetPosition(start);
        RunFrames();
        const auto id = static_cast<IDs::EnemyID>(row->Id());
        SCOPED_TRACE(row->definition->prefabName);
        const Ref<EnemyController> first = SpawnEnemy(id, kOffset);
        ASSERT_TRUE(first);
        Live(first);
        const Ref<EnemyController> second = SpawnEnemy(id, kOffset);
        EXPECT_EQ(second, first) << "a second one was made, though the first was free";
        Live(second);
        if (HasFatalFailure()) return;
    }
}

}  // namespace
}  // namespace BW
