#pragma once

#include "data/equipment/EquipmentInventoryData.h"
#include "framework/storage/PlayerPrefValue.h"

namespace BW::Data {

/// The player's equipment: what is owned, what is worn in each slot, and what is flagged as new.
/// Look-ups and refusals give an empty item.
class EquipmentsGroupV2 : public DataGroup {
public:
    using Item = Shared<EquipmentItemData>;

    /// Slot 1 holds the weapon.
    static constexpr int kSlotCount = 9;

    explicit EquipmentsGroupV2(int id) : DataGroup(id) {}

    EquipmentInventoryData& Inventory() const { return m_Inventory; }
    /// By slot - 1; 0 for an empty slot.
    const List<int>& EquipmentEquippedIds() const { return m_EquipmentEquippedIds.Values(); }

    Item GetEquipmentItemBySlot(int slot) const { return m_Inventory.GetItemById(m_EquipmentEquippedIds[slot - 1]); }
    bool IsEquipped(const EquipmentItemData& item) const {
        return item.id > 0 && m_EquipmentEquippedIds.Contain(item.id);
    }
    void Equip(const EquipmentItemData& item);
    void Unequip(int slot);

    // These make an item that is not yet owned. Slot 0 stands for any slot.
    static Item CreateNewEquipmentItem(const Shared<EquipmentDefinition>& definition, int rarity, int level);
    static Item CreateNewEquipmentItem(int baseId, int rarity, int level);
    static Item CreateRandomEquipmentItem(int slot, int rarity, int level);

    Item CreateNewEquipmentItemAndAddToInventory(const Shared<EquipmentDefinition>& definition, int rarity, int level);
    Item CreateNewEquipmentItemAndAddToInventory(int baseId, int rarity, int level);
    Item CreateRandomEquipmentItemAndAddToInventory(int slot, int rarity, int level);

    // These neither save nor announce anything.
    bool AddToInventory(const Item& item) { return m_Inventory.Insert(item); }
    bool DeleteEquipmentItem(int id);

    /// Call after changing an item.
    void SaveInventory();

    /// `lockText` names the conditions that are not met.
    bool CanUnlock(const EquipmentDefinition& definition, std::string& lockText) const;
    /// Free once CanUnlock holds, and for gems before that.
    Item BuyNewEquipment(const Shared<EquipmentDefinition>& definition, std::string& message);
    void UnlockAllWeapons();

    /// Raises an item's rarity, and deletes the materials.
    bool Evolve(EquipmentItemData& main, List<Item> materials);

    void Buzz(const EquipmentItemData& item, bool on);
    bool Buzzed(const EquipmentItemData& item) const { return m_NewEquipmentIds.Contain(item.id); }

    // Of what is worn.
    List<Mod> GetAllMods() const { return ModsOfSlots(1, kSlotCount); }
    List<Mod> GetModsOfWeapon() const { return ModsOfSlots(1, 1); }
    List<Mod> GetModsOfArmor() const { return ModsOfSlots(2, kSlotCount); }

    Item GetNextEquipmentItem(const EquipmentItemData& item) const;
    Item GetPrevEquipmentItem(const EquipmentItemData& item) const;
    Item GetHighestLevelWeapon() const;

    /// Whether the player may use the equipment screen.
    bool IsUnlocked() const;
    /// Whether something can be unlocked or ranked up.
    bool HasNotification() const;
    bool Upgradable() const;

    /// Sees to it that a weapon is worn.
    void PostLoad() override;
    void PostReload() override;

    /// For developers: every unlock condition passes.
    PlayerPrefBool checkUnlockAll{"unlockAll"};

private:
    List<Mod> ModsOfSlots(int first, int last) const;
    void RepairLoadedValues();

    EquipmentInventoryData& m_Inventory = AddData<EquipmentInventoryData>(1);
    ListData<int>& m_EquipmentEquippedIds = AddData<ListData<int>>(2, List<int>(kSlotCount), "Current Gears");
    ListData<int>& m_NewEquipmentIds = AddData<ListData<int>>(3);
};

}  // namespace BW::Data
