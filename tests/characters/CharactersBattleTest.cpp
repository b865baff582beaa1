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
