#include "battle/flow/Battle.h"
#include "characters/hero/PlayerController.h"
#include "data/GameData.h"
#include "data/definitions/DataCollection.h"
#include "data/equipment/EquipmentDefinition.h"
#include "data/equipment/EquipmentsGroupV2.h"
#include "data/ids/IDs.h"
#include "data/settings/GameSettings.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "pilot/Pilot.h"
#include "pilot/Tactics.h"
#include "support/EngineTest.h"

namespace BW {
namespace {

using CareerScenario = EngineTest;

/// A career arming a weapon whose card lies pages down the list, and that is not yet owned but within reach, opens it,
/// takes it up and fights with it.
TEST_F(CareerScenario, ArmingOpensAWeaponFromFarDownTheListAndFightsWithIt) {
    Pilot pilot;
    pilot.Launch();
    pilot.Run("until scene SceneBattle \n option level_20 \n until scene SceneHome \n wait 1");
    Data::EquipmentsGroupV2& equipment = Data::GameData::Instance()->EquipmentsGroupV2();
    const auto weapons = Data::DataCollection::Instance().GetWeapons();
    const auto thumper = std::ranges::find(weapons, "Thumper", [](const auto& weapon) { return weapon->name; });
    ASSERT_NE(thumper, weapons.end());
    const auto ownsThumper = [&] { return equipment.Inventory().GetItemByBaseId((*thumper)->id) != nullptr; };
    ASSERT_FALSE(ownsThumper());

    EXPECT_THAT(pilot.Run("career 1 arming Thumper"), testing::HasSubstr("with Thumper (rank"));
    EXPECT_TRUE(ownsThumper());
    EXPECT_EQ(equipment.GetEquipmentItemBySlot(IDs::EQUIP_SLOT_WEAPON)->Definition()->name, "Thumper");
}

/// A line that runs a hand's breadth beside a wall is clear to the eye, but a shot along it meets the wall: the career
/// must not stand and fire down it, as it did once with a rifle that aims only standing, at a robot round a corner.
TEST_F(CareerScenario, AShotAlongAWallIsNotTakenForOneThatReachesItsTarget) {
    Pilot pilot;
    pilot.Launch();
    pilot.Run("until scene SceneBattle \n wait 1");
    GamePlay::PlayerController& hero = *GamePlay::Battle::Player();
    const Vec3 start = hero.Owner().Position();
    const Vec3 eye = Math::kUp * GamePlay::PlayerController::RAYCAST_Y_OFFSET;
    const auto walls = Physics::OverlapSphere(start, 40, GameSettings::LayerMaskObstacleNoHole());
    const auto tall = std::ranges::find_if(walls, [](const Ref<Collider>& wall) {
        const Bounds bounds = wall->WorldBounds();
        return bounds.Max().y > 1.5f && bounds.size.x > 2;
    });
    ASSERT_NE(tall, walls.end());

    const Bounds bounds = (*tall)->WorldBounds();
    const Vec3 from(bounds.Min().x, 0, bounds.Max().z + 0.1f);
    const Vec3 to(bounds.Max().x, 0, from.z);
    hero.Owner().SetPosition(from);
    EXPECT_FALSE(
        Physics::Raycast(from + eye, to - from, glm::distance(from, to), GameSettings::LayerMaskObstacleNoHole()));
    EXPECT_FALSE(ShotsReach(hero, to));

    // A stride further out, the same shot flies.
    hero.Owner().SetPosition(from + Vec3(0, 0, 1));
    EXPECT_TRUE(ShotsReach(hero, to + Vec3(0, 0, 1)));
}

}  // namespace
}  // namespace BW
