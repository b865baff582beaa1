#include "combat/Leftovers.h"
#include "combat/attacks/AttacksController.h"
#include "combat/projectiles/ProjectileBase.h"
#include "combat/ranged/RangedAttackBase.h"
#include "combat/skills/ActiveSkillBase.h"
#include "data/definitions/DataCollection.h"
#include "data/equipment/EquipmentDefinition.h"
#include "data/equipment/EquipmentsGroupV2.h"
#include "data/settings/GameSettings.h"
#include "data/skills/ActiveSkillDefinition.h"
#include "engine/render/effects/SpriteRenderer.h"
#include "support/BattleTest.h"
#include "support/ScreenTest.h"

namespace BW {
namespace {

/// Each weapon of the catalogue, in the hero's hands in the real battle scene.
class WeaponsTest : public BattleTest {
protected:
    static List<Ref<ProjectileBase>> HerosShotsInFlight() {
        List<Ref<ProjectileBase>> flying;
        for (const Ref<ProjectileBase>& shot : Pools().GetProjectiles()) {
            if (shot->IsHeroShot() && shot->Owner().IsActive()) flying.push_back(shot);
        }
        return flying;
    }
};

// Every weapon fires shots of the hero's side at the robot in front of him and hurts it; once he lowers it, each shot
// it fired, and each part or blast that came of one, goes back to its pool.
TEST_F(WeaponsTest, EveryWeaponHurtsTheRobotAheadAndTakesBackAllItFired) {
    int weapons = 0;
    for (const Shared<EquipmentDefinition>& weapon : DataCollection::Instance().equipments) {
        if (!weapon->IsWeapon() || !weapon->visible) continue;
        SCOPED_TRACE(weapon->prefabName);
        ++weapons;
        Game().EquipmentsGroupV2().CreateNewEquipmentItemAndAddToInventory(weapon->id, 1, 1)->Equip();
        StartQuietBattle();
        ProtectHero();

        const Ref<RangedAttackBase> gun = Hero().WeaponCtrl().As<RangedAttackBase>();
        ASSERT_TRUE(gun) << "the hero holds no gun";
        const Ref<EnemyController> robot = SpawnDummy({0, 0, 6});
        int hits = 0;
        robot->onGetHit.Add(&hits, [&hits](float atk) { hits += atk > 0; });
        bool sawAShot = false;
        EXPECT_TRUE(RunUntil(
            [&] {
                for (const Ref<ProjectileBase>& shot : HerosShotsInFlight()) {
                    sawAShot = true;
                    EXPECT_EQ(shot->Owner().Layer(), GameSettings::LayerPlayerWeapon());
                }
                return hits > 0;
            },
            6))
            << "the robot was never hurt";
        EXPECT_TRUE(sawAShot);
        robot->onGetHit.RemoveAll(&hits);

        Hero().AtksController()->Active(false);
        // Long enough for a lobbed shell to land and its blast to end.
        EXPECT_TRUE(RunUntil([] { return HerosLeftovers().empty(); }, 6)) << "still out: " << HerosLeftovers();
    }
    EXPECT_GE(weapons, 8);
}

// The hero's shots, his turret's among them, are cold cyan and white, and the robots' hot pink and orange: in a crowd
// of both, every shot shows its side at a glance.
TEST_F(WeaponsTest, InACrowdEveryShotShowsItsSideByItsColour) {
    StartQuietBattle();
    ProtectHero();
    // Both of the hero's turrets.
    const List<std::pair<const char*, int>> turrets = {{"AS_SummonTurret", 3}, {"AS_SummonTurret_Cannon", 6}};
    for (const auto& [controller, id] : turrets) {
        const auto skill =
            Hero().AtksController()->InitActiveSkill(controller, DataCollection::Instance().GetActiveSkill(id), 1);
        skill->chargeTimer.Update(skill->chargeTimer.RemainTime() + 0.01f);
    }
    constexpr IDs::EnemyID kPeeper{8}, kGlare{9}, kLobber{10};
    for (int i = 0; i < 6; ++i) {
        const float yaw = glm::radians(60.0f * static_cast<float>(i) + 30);
        SpawnEnemy(std::array{kPeeper, kGlare, kLobber}[i % 3], Vec3(std::sin(yaw), 0, std::cos(yaw)) * 7.0f, 50);
    }
    RunSeconds(2.5f);
    // Each a step aside, so that the turrets stand on their own.
    for (const auto& [controller, id] : turrets) {
        ASSERT_TRUE(Hero().AtksController()->TriggerSkill(controller)) << controller;
        Hero().Owner().SetPosition(HeroPosition() + Vec3(-1.5f, 0, -1));
    }

    int heros = 0, robots = 0;
    // Counts the shots in flight, and looks at each.
    const auto look = [&] {
        heros = robots = 0;
        for (const Ref<ProjectileBase>& shot : Pools().GetProjectiles()) {
            if (!shot->Owner().IsActive()) continue;
            (shot->IsHeroShot() ? heros : robots) += 1;
            for (const Ref<SpriteRenderer>& sprite : shot->Owner().GetComponentsInChildren<SpriteRenderer>()) {
                if (!sprite->Owner().IsActive()) continue;
                const Color& color = sprite->GetColor();
                if (shot->IsHeroShot()) {
                    EXPECT_LE(color.r, color.b) << "a warm shot of the hero's: " << shot->Owner().Name();
                } else {
                    EXPECT_GT(color.r, color.b + 0.2f) << "a cold shot of a robot's: " << shot->Owner().Name();
                }
            }
        }
    };
    bool crowded = false;
    for (int frame = 0; frame < 480; ++frame) {
        RunFrames();
        look();
        if (!crowded && heros >= 2 && robots >= 3) {
            crowded = true;
            Pilot pilot;
            CheckScreen(pilot, "Weapons_Crowd");
        }
    }
    EXPECT_TRUE(crowded) << "the shots of both sides were never in the air together";
}

}  // namespace
}  // namespace BW
