#include "battle/portals/FXPortal.h"
#include "data/events/BattleEvents.h"
#include "data/ids/ModIds.h"
#include "support/BattleTest.h"

namespace BW {
namespace {

class CharactersBattleTest : public BattleTest {};

TEST_F(CharactersBattleTest, ABossHeldAtAPhaseGateShowsTheHitPointsItKeeps) {
    StartQuietBattle();
    ProtectHero();
    const Ref<EnemyController> boss = SpawnWorkingEnemy(IDs::EnemyID{4}, {0, 0, 6});
    ASSERT_EQ(boss->CharType(), CharacterType::EnemyBoss);
    ASSERT_FALSE(boss->settings->hpPhases.empty());
    const auto bar = Heard<BossHPChangedEvent>();

    boss->SetCurrentHP(boss->MaxHP() * 0.01f);
    ASSERT_FALSE(bar->empty());
    EXPECT_FALSE(boss->IsDead());
    EXPECT_GT(boss->CurrentHP(), boss->MaxHP() * 0.01f) << "the gate let the blow through";
    EXPECT_EQ(bar->back().hp, boss->CurrentHP());
}

TEST_F(CharactersBattleTest, ABossThatComesBackFromItsPoolThroughAPortalHasItsGatesAgain) {
    StartQuietBattle();
    ProtectHero();
    const auto throughPortal = [&] {
        const Ref<EnemyController> boss = SpawnEnemy(IDs::EnemyID{4}, {0, 0, 6});
        const Ref<FXPortal> portal = FXPortal::SpawnAbove(boss->Owner().Position());
        portal->Open();
        portal->Admit(boss);
        EXPECT_TRUE(RunUntil([&] { return boss->StartedStateMachine(); }));
        return boss;
    };

    const Ref<EnemyController> boss = throughPortal();
    const int gates = boss->settings->hpPhases.Count();
    ASSERT_GT(gates, 0);
    for (int blow = 0; blow <= gates; ++blow) boss->SetCurrentHP(0);
    ASSERT_TRUE(boss->IsDead());
    ASSERT_TRUE(RunUntil([&] { return !boss->Owner().IsActive(); }, 10));

    ASSERT_EQ(throughPortal(), boss);
    boss->SetCurrentHP(0);
    EXPECT_FALSE(boss->IsDead()) << "its first gate no longer holds";
}

TEST_F(CharactersBattleTest, ASurroundingEnemyThatLosesItsTargetStandsAndLooksAgain) {
    StartQuietBattle();
    ProtectHero();
    const Ref<EnemyController> enemy = SpawnWorkingEnemy(IDs::EnemyID{1}, {0, 0, 8});
    enemy->AddMod(IDs::MOD_GOD, {1});
    // A lesson that forbids attacks keeps it surrounding, and keeps it from looking.
    Fight().inTutorialId = 1;
    Fight().enemyNoAttack = true;
    ASSERT_TRUE(RunUntil([&] { return enemy->CurState() == EnemyState::SURROUND; }, 5));

    enemy->RemoveTarget();
    // Long enough to arrive and to stand still, and so to want a new point.
    RunSeconds(5);
    EXPECT_EQ(enemy->CurState(), EnemyState::SURROUND);
    EXPECT_FALSE(enemy->CurTarget());

    Fight().enemyNoAttack = false;
    Fight().inTutorialId = 0;
    EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(enemy->CurTarget()); }, 2.1f)) << "it stopped looking";
}

TEST_F(CharactersBattleTest, AtTheTopLevelTheBarStaysFull) {
    StartQuietBattle();
    Hero().record.level = 10000;
    EXPECT_EQ(Hero().LevelProgress(), 1);
}

TEST_F(CharactersBattleTest, AWeaponWithoutATemplateLeavesTheHeroUnarmedAndHisModifiersHarmless) {
    std::string weapons = *Assets::ReadText("Data/Equipments");
    const std::string name = R"("prefabName": "SparkPistol")";
    weapons.replace(weapons.find(name), name.size(), R"("prefabName": "NoSuchGun")");
    RelaunchWithData("Data/Equipments", weapons);
    StartQuietBattle();

    EXPECT_EQ(Hero().WeaponType(), IDs::EquipmentType{});
    Hero().AddMod(IDs::MOD_ATK_INC, {50});
    RunSeconds(1);
    EXPECT_FALSE(Hero().IsDead());
}

}  // namespace
}  // namespace BW
