#pragma once

#include "data/equipment/EquipmentItemData.h"
#include "data/save/fields/InventoryData.h"

namespace BW::Data {

/// What the inventory is sorted by first.
enum class InvSort { Level, Rarity, Slot };

/// The weapons and armour that the player owns.
class EquipmentInventoryData : public InventoryData<EquipmentItemData> {
public:
    using InventoryData::InventoryData;

    /// The first item of a definition; empty when none is owned.
    Item GetItemByBaseId(int baseId) const;
    /// Whether three more items of its slot and rarity are there to merge into it.
    bool CanEvolve(const EquipmentItemData& item) const;
    /// What is worn comes first.
    void Sort(InvSort mode);
    void RemoveUnknownItems();
};

}  // namespace BW::Data
