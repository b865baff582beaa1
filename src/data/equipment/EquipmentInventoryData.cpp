/*
 * Searches, sorts and prunes the list of owned equipment, and tells whether an item has enough
 * equals to merge. Sorting reduces each item to an array of numbers and compares those.
 */
#include "data/equipment/EquipmentInventoryData.h"

#include "data/definitions/Search.h"

namespace BW::Data {

namespace {

// The item itself and three others.
constexpr int kItemsPerMerge = 4;

/// Lower comes first.
std::array<int, 4> SortKey(const EquipmentItemData& item, InvSort mode) {
    const int worn = item.IsEquipped() ? 0 : 1;
    const int slot = item.Definition()->equipSlot;
    switch (mode) {
        // Arrays compare element by element, so a later entry only breaks ties. Level and rarity
        // are negated to put the highest first: a worn item of level 5, {0, -5, ...}, still
        // precedes an unworn one of level 9, {1, -9, ...}.
        case InvSort::Level: return {worn, -item.l, -item.r, slot};
        case InvSort::Rarity: return {worn, -item.r, -item.l, slot};
        case InvSort::Slot: return {worn, slot, -item.r, -item.l};
    }
    return {};
}

}  // namespace

Shared<EquipmentItemData> EquipmentInventoryData::GetItemByBaseId(int baseId) const {
    return FirstWhere(Items(), [baseId](const EquipmentItemData& item) { return item.b == baseId; });
}

bool EquipmentInventoryData::CanEvolve(const EquipmentItemData& item) const {
    const auto isAlike = [&](const EquipmentItemData& other) {
        return other.r == item.r && other.Definition()->equipSlot == item.Definition()->equipSlot;
    };
    // An owned item matches itself, which is why the count is held against four and not three.
    return AllWhere(Items(), isAlike).Count() >= kItemsPerMerge;
}

void EquipmentInventoryData::Sort(InvSort mode) {
    ExchangeSort([mode](const auto& a, const auto& b) { return SortKey(a, mode) < SortKey(b, mode); });
}

// Sort and CanEvolve dereference each item's definition, so unknown items have to be gone before
// either runs.
void EquipmentInventoryData::RemoveUnknownItems() {
    // Not marked as a change, so the stored text keeps them until the inventory is next written.
    m_Items.GetValues().RemoveIf([](const Item& item) { return !item->IsKnown() || item->id <= 0; });
}

}  // namespace BW::Data
