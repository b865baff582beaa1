#include "characters/base/CharacterBase.h"
#include "combat/attacks/AttackBase.h"
#include "combat/attacks/AttacksController.h"
#include "combat/explosions/ExplosionController.h"
#include "combat/projectiles/held/FlameProjectileV2.h"
#include "combat/projectiles/held/ProjectileBeam.h"
#include "combat/warnings/LineWarningFX.h"
#include "combat/warnings/WarningCricle.h"
#include "data/enemies/NPCsGroup.h"
#include "data/settings/GameSettings.h"
#include "engine/scene/Scenes.h"
#include "support/BattleTest.h"

namespace BW {
namespace {

/// Every robot of the data, fighting a hero whom nothing hurts.
class EnemyAttacksTest : public BattleTest {
protected:
    /// The names of what the robots' side still has out: shots, held beams and flames, blasts and ground marks.
    static std::string RobotsLeftovers() {
        std::string names;
        const auto note = [&names](const SceneObject& object) { names += object.Name() + " "; };
        for (const Ref<ProjectileBase>& shot : Pools().GetProjectiles()) {
            if (shot && shot->IsEnemyShot()) note(shot->Owner());
        }
        for (const Ref<ProjectileBeam>& beam : Scenes::FindAll<ProjectileBeam>()) {
            if (beam->IsFiring()) note(beam->Owner());
        }
        for (const Ref<FlameProjectileV2>& flame : Scenes::FindAll<FlameProjectileV2>()) {
            if (flame->Burning()) note(flame->Owner());
        }
        for (const Ref<ExplosionController>& blast : Scenes::FindAll<ExplosionController>()) {
            if (blast->Owner().Layer() == GameSettings::LayerEnemyWeapon()) note(blast->Owner());
        }
        for (const auto& line : Pools().GetActiveLineWarnings()) note(line->Owner());
        for (const auto& circle : Pools().GetActiveCircleWarnings()) note(circle->Owner());
        return names;
    }
};

// Each robot attacks for a while and is killed in the middle of it: its attack ends, and soon nothing that it fired,
// threw, laid or marked is left out of its pool.
TEST_F(EnemyAttacksTest, EveryRobotsAttacksEndWithItAndGiveBackWhatTheyPutOut) {
    StartQuietBattle();
    ProtectHero();
    Hero().AtksController()->Active(false);
    const Vec3 start = HeroPosition();
    for (const Ref<EnemyData>& row : Game().NPCsGroup().GetEnemies()) {
        SCOPED_TRACE(row->definition->prefabName);
        Hero().Owner().SetPosition(start);
        RunFrames();
        const Ref<EnemyController> robot = SpawnWorkingEnemy(static_cast<IDs::EnemyID>(row->Id()), {0, 0, 6});
        ASSERT_TRUE(robot);
        // Long enough for a first attack to be under way; below half its health a boss turns to its fiercest.
        robot->SetCurHP(robot->MaxHP() * 0.4f);
        RunSeconds(3.5f);

        robot->Die();
        ASSERT_TRUE(RunUntil([&] { return !robot->Owner().IsActive(); }, 10)) << "it never went back to its pool";
        for (const Ref<AttackBase>& attack : robot->AtksController()->Attacks()) {
            EXPECT_FALSE(attack->IsAttacking()) << attack->Name();
        }
        EXPECT_TRUE(RunUntil([] { return RobotsLeftovers().empty(); }, 8)) << "still out: " << RobotsLeftovers();
        if (HasFatalFailure()) return;
    }
}

}  // namespace
}  // namespace BW
