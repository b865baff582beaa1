#include "data/GameData.h"
#include "data/definitions/DataCollection.h"
#include "data/equipment/EquipmentDefinition.h"
#include "data/equipment/EquipmentsGroupV2.h"
#include "data/ids/IDs.h"
#include "pilot/Pilot.h"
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

/// On this seed a tanker ends up off the ground that leads to the hero in map 7's last wave, where the hero can neither
/// reach nor see it. It is brought back to that ground, and the battle ends.
TEST_F(CareerScenario, ARobotPushedWhereItCannotWalkToTheHeroIsBroughtBackAndTheBattleEnds) {
    Pilot pilot;
    pilot.Launch(9);
    pilot.Run("until scene SceneBattle \n option level_20 \n until scene SceneHome \n wait 1");
    EXPECT_NO_THROW(pilot.Run("career 1"));
    EXPECT_THAT(pilot.Run("state"), testing::HasSubstr("\"scene\":\"SceneHome\""));
}

}  // namespace
}  // namespace BW
