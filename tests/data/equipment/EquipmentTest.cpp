/*
 * Checks equipment from its stats to upgrades, ranks, perks, merges, sorting and loading. The
 * fixture swaps the shared catalogue for three items and one perk in each group, so that perk
 * draws can be worked out. Give puts an item into the inventory, a test sets the currencies to the
 * price it expects, and then reads back the item, the weapon slot and the raised events. A pistol
 * is worn from the start, and several tests count on it.
 */
#include <set>

#include "data/economy/LogicAPI.h"
#include "data/equipment/EquipmentsGroupV2.h"
#include "data/events/EquipmentEvents.h"
#include "data/events/TaskEvents.h"
#include "support/GameDataTest.h"

namespace BW {

namespace {

using namespace IDs;
using Item = EquipmentsGroupV2::Item;

/// Has a pistol, a rifle that is locked, a piece of armour, and one perk in each group.
class EquipmentTest : public GameDataTest {
protected:
    static constexpr int kPistol = 1, kRifle = 2, kArmour = 3;

    EquipmentTest() {
        Catalogue().equipments = *FromJsonText<Rows<EquipmentDefinition>>(R"([
            {"id": 1, "equipSlot": 1, "type": 4, "visible": true, "Attributes": [{"id": 3, "value": 2}, {"id": 23, "value": 2},
                {"id": 11, "value": 50}, {"id": 26, "value": 3}, {"id": 25, "value": 1}, {"id": 43, "value": 1, "unlock": 4}]},
            {"id": 2, "equipSlot": 1, "type": 5, "visible": true, "levelUnlock": 3, "mapUnlock": 2, "preUnlockCost": 40},
            {"id": 3, "equipSlot": 2, "type": 1, "Attributes": [{"id": 1, "value": 1}]}])");
        Catalogue().weaponPerks.clear();
        // A perk's id equals its group, so distinct ids in a test mean distinct groups.
        for (int group = P_INTRINSIC; group <= P_TRAITS; ++group) {
            Catalogue().weaponPerks.push_back(*FromJsonText<Shared<WeaponPerkDefinition>>(fmt::format(
                R"({{"id": {0}, "name": "{0}", "group": {0}, "visible": true, "randomRate": 1, "Attributes": [{{"id": 9, "value": 1}}]}})",
                group)));
        }
    }

    static DataCollection& Catalogue() { return DataCollection::Instance(); }
    static EquipmentsGroupV2& Gear() { return Game().EquipmentsGroupV2(); }
    static Item Give(int baseId, int rarity = 1, int level = 1) {
        return Gear().CreateNewEquipmentItemAndAddToInventory(baseId, rarity, level);
    }

    std::string m_Message;
};

TEST_F(EquipmentTest, StatsAndPowerFollowLevelAndRarity) {
    const Item pistol = Give(kPistol, 3, 10);
    const List<Data::Mod> mods = pistol->GetMods();
    EXPECT_EQ(mods[0].Value(), 2 * 169);
    EXPECT_EQ(mods.Count(), 5 + 2) << "two perks, and nothing that needs rarity 4";
    EXPECT_EQ(pistol->GetMods(1, 4).Count(), 7);
    // Both use 2 * (169 + 3 * 169) = 1352: times 1.4 it is 1892.8, and with the flag, times 2.25,
    // it is 3042.
    EXPECT_FLOAT_EQ(pistol->GetPowerInfo(), 2 * (169 + 3 * 169) * 1.4f);
    EXPECT_FLOAT_EQ(pistol->GetPowerInfo(0, 0, true), 2 * (169 + 3 * 169) * 1.5f * 1.5f);
    EXPECT_EQ(Give(kArmour)->GetPowerInfo(0, 0, true), 0);
}

TEST_F(EquipmentTest, AnUpgradeIsRefusedWithItsReasonOrPaidAndReported) {
    ReachLevel(2);
    Currencies().SetGold(0);
    struct Case {
        int rarity, level;
        const char* message;
    };
    // The order of the checks matters: gold is 0 in each case, yet the level cap, the rarity cap
    // and the player's level are named before the missing gold. At player level 2, item level 6 is
    // allowed and 7 is not.
    for (const Case& each : {Case{5, 60, "Max Level!"},
                             {4, 50, "Rank up to break limit!"},
                             {1, 7, "Require level 3"},
                             {1, 6, "Not enough resouces!"}}) {
        EXPECT_FALSE(Give(kPistol, each.rarity, each.level)->CanUpgrade(m_Message));
        EXPECT_EQ(m_Message, each.message);
    }

    const Item pistol = Gear().GetEquipmentItemBySlot(EQUIP_SLOT_WEAPON);
    const auto reports = Heard<TaskReportedEvent>();
    // The upgrade from level 1 costs 1000, so 1 gold is left and the second try is refused.
    Currencies().SetGold(1001);
    EXPECT_TRUE(pistol->Upgrade());
    EXPECT_FALSE(pistol->Upgrade());
    EXPECT_EQ(Currencies().TotalGold(), 1);
    EXPECT_EQ(reports->back().taskType, TASK_UPGRADE_EQUIPMENT);
    Relaunch();
    EXPECT_EQ(Gear().GetEquipmentItemBySlot(EQUIP_SLOT_WEAPON)->l, 2);
}

TEST_F(EquipmentTest, EachRankCostsPartsAndBringsAPerkOfANewGroup) {
    const Item pistol = Give(kPistol);
    EXPECT_FALSE(pistol->Rankup());
    for (int rarity = 2; rarity <= 5; ++rarity) {
        // Read before Rankup, which changes r and with it the price. Giving exactly the cost makes
        // a wrong charge show.
        const auto cost = LogicAPI::GetRankUpCost(pistol->r);
        for (const auto& [currency, amount] : cost) Currencies().Set(currency, amount);
        ASSERT_TRUE(pistol->Rankup());
        for (const auto& [currency, amount] : cost) EXPECT_EQ(Currencies().Value(currency), 0);
        // Rarity 2 has one perk and rarity 5 has four, none of them twice.
        EXPECT_EQ(std::set<int>(pistol->perkIds->begin(), pistol->perkIds->end()).size(), rarity - 1u);
    }
    EXPECT_FALSE(pistol->CanRankup(m_Message));
    EXPECT_EQ(m_Message, "Max Rarity");
    pistol->CreateMorePerk(3);
    EXPECT_EQ(pistol->PerkCount(), 4);
}

TEST_F(EquipmentTest, ARerollKeepsTheOtherPerksAndIsFreeWhenNothingCanBeDrawn) {
    const Item pistol = Give(kPistol, 3);
    pistol->perkIds = {1, 2};
    const int cost = LogicAPI::GetRerollPerkCost();
    Currencies().SetGold(cost);
    // Only perk 2 stays drawable, and the pistol has it already, so there is nothing to draw and
    // the gold must stay.
    for (const auto& perk : Catalogue().weaponPerks) perk->visible = perk->id == 2;
    EXPECT_FALSE(pistol->RerollPerk(Catalogue().GetPerk(1)));
    EXPECT_EQ(Currencies().TotalGold(), cost);

    Catalogue().GetPerk(5)->visible = true;
    EXPECT_EQ(pistol->RerollPerk(Catalogue().GetPerk(1))->id, 5);
    EXPECT_EQ(pistol->perkIds, List<int>({5, 2}));
    EXPECT_FALSE(pistol->RerollPerk(Catalogue().GetPerk(5))) << "the gold is spent";
}

TEST_F(EquipmentTest, ALockedWeaponNamesItsConditionsAndCanBeBoughtForGems) {
    const auto rifle = Catalogue().GetEquipment(kRifle);
    // One gem short of preUnlockCost; the message then names level 3 and map 2 on separate lines.
    Currencies().SetGem(39);
    EXPECT_FALSE(Gear().BuyNewEquipment(rifle, m_Message));
    EXPECT_THAT(m_Message, testing::MatchesRegex(".*3.*\n.*2.*"));

    Currencies().SetGem(40);
    const auto takenOff = Heard<EquipmentUnEquippedEvent>();
    Gear().BuyNewEquipment(rifle, m_Message)->Equip();
    EXPECT_EQ(Currencies().TotalGem(), 0);
    EXPECT_EQ(Gear().GetEquipmentItemBySlot(EQUIP_SLOT_WEAPON)->b, kRifle);
    EXPECT_EQ(takenOff->Count(), 1);
}

TEST_F(EquipmentTest, AMergeUsesUpItsMaterialsAndTheirIdsAreNotWornAgain) {
    const Item main = Give(kPistol, 2);
    // A rifle and one pistol of rarity 2 do not suffice; the pistol added below completes the set.
    const List<Item> materials = {Give(kRifle, 2), Give(kPistol, 2)};
    EXPECT_FALSE(Gear().Inventory().CanEvolve(*main));
    const Item worn = Give(kPistol, 2);
    EXPECT_TRUE(Gear().Inventory().CanEvolve(*main));
    worn->Equip();

    EXPECT_TRUE(main->Rankup({materials[0], materials[1], worn}));
    EXPECT_EQ(main->r, 3);
    EXPECT_EQ(main->PerkCount(), 2);
    const Item armour = Give(kArmour);
    // The new armour gets the id of the used-up weapon. If the slot still remembered that id, the
    // armour would count as worn, so this match gives the next two checks their meaning.
    ASSERT_EQ(armour->id, worn->id);
    EXPECT_FALSE(armour->IsEquipped());
    EXPECT_TRUE(Gear().GetAllMods().empty());
}

TEST_F(EquipmentTest, SortingPutsWhatIsWornFirst) {
    for (const auto& [baseId, rarity, level] : {std::tuple{kArmour, 1, 9}, {kPistol, 3, 2}, {kPistol, 2, 5}})
        Give(baseId, rarity, level);
    // The worn pistol has level 1 and leads in both modes. The others follow by level 9, 5, 2, or
    // by rarity 3, 2, 1, whose levels are 2, 5, 9.
    for (const auto& [mode, expected] : {std::pair{InvSort::Level, "1952"}, {InvSort::Rarity, "1259"}}) {
        Gear().Inventory().Sort(mode);
        std::string levels;
        for (const Item& item : Gear().Inventory().Items()) levels += ToText(item->l);
        EXPECT_EQ(levels, expected);
    }
}

TEST_F(EquipmentTest, ADamagedInventoryKeepsWhatCanBeUsed) {
    // Base 999 is not in the catalogue and is dropped; the rifle's rarity 40 and level -3 are
    // brought into range, and perk 9999 is removed. Id 1 in the second value belongs to the
    // dropped item, so a pistol fills the weapon slot and makes the second of two items.
    RelaunchWithValues(
        {{"12.1.0", R"([{"b": 999, "id": 1}, {"b": 2, "id": 2, "r": 40, "l": -3, "perkIds": [9999, 1]}])"},
         {"12.2", "[1]"}});
    const Item rifle = Gear().Inventory().GetItemByBaseId(2);
    EXPECT_EQ(List<int>({rifle->r, rifle->l, rifle->PerkCount()}), List<int>({RARITY_RELIC, 1, 1}));
    EXPECT_EQ(Gear().GetEquipmentItemBySlot(EQUIP_SLOT_WEAPON)->b, 1);
    EXPECT_EQ(Gear().Inventory().Count(), 2);
    EXPECT_TRUE(Gear().GetModsOfArmor().empty());
}

}  // namespace

}  // namespace BW
