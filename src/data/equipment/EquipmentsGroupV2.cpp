/*
 * Keeps the player's gear consistent: which items exist, which id is worn in each slot and which
 * ids are flagged as new. Items are made without an owner, drawn perks for their rarity, then put
 * in the inventory, saved and announced, in that order. Worn slots hold item ids rather than
 * pointers, so a deleted item has to be cleared from them as well. After a load or reload the
 * stored ids are checked against the inventory and definitions, and a weapon is put on if none is
 * left. Unlocking, buying and merging build on these same steps.
 */
#include "data/equipment/EquipmentsGroupV2.h"

#include "data/GameData.h"
#include "data/campaign/MapsGroup.h"
#include "data/definitions/Search.h"
#include "data/economy/CurrenciesGroup.h"
#include "data/events/EquipmentEvents.h"
#include "data/ids/Constants.h"
#include "data/progress/ProgressGroup.h"
#include "framework/debug/Debug.h"
#include "localization/LocalizationCommon.h"

namespace BW::Data {

namespace {

using Item = EquipmentsGroupV2::Item;

// A cap on the total that an item holds after merging, not on what one merge adds.
constexpr int kMaxPerksFromMerging = 2;

}  // namespace

// The repair runs after the base class has done its part, here and on reload, so both paths end
// with the same guarantees.
void EquipmentsGroupV2::PostLoad() {
    DataGroup::PostLoad();
    RepairLoadedValues();
}

void EquipmentsGroupV2::PostReload() {
    DataGroup::PostReload();
    RepairLoadedValues();
}

void EquipmentsGroupV2::RepairLoadedValues() {
    // Unknown items go first because the loop below reads Definition()->equipSlot, and such an
    // item has no definition to read.
    m_Inventory.RemoveUnknownItems();
    List<int>& wornIds = m_EquipmentEquippedIds.GetValues();
    // A stored list may be shorter or longer than the present number of slots. Resizing fills new
    // places with 0, which means empty, and makes every index from 0 to 8 valid before the loop
    // looks slots up.
    wornIds.resize(kSlotCount);
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const Item item = GetEquipmentItemBySlot(slot);
        // Empties a slot whose id matches no owned item or an item of another slot. For example,
        // an item with equipSlot 3 whose id is stored at index 0 is dropped from slot 1.
        if (!item || item->Definition()->equipSlot != slot) wornIds[slot - 1] = 0;
    }

    if (GetEquipmentItemBySlot(IDs::EQUIP_SLOT_WEAPON)) return;
    const Item owned = m_Inventory.GetItemByBaseId(Constants::DEFAULT_WEAPON);
    // An owned default weapon is worn again before a new one is made, so repeated loads do not
    // pile up copies. Equip also saves and raises its event, so loading can do both.
    Equip(owned ? *owned : *CreateNewEquipmentItemAndAddToInventory(Constants::DEFAULT_WEAPON, IDs::RARITY_COMMON, 1));
}

// The item should already have its inventory id, since 0 in the list reads as an empty slot.
// Whatever was worn is taken off first, so listeners hear of the old item leaving before the new
// one arrives.
void EquipmentsGroupV2::Equip(const EquipmentItemData& item) {
    const IDs::EquipmentSlot slot = item.Definition()->equipSlot;
    Unequip(slot);
    m_EquipmentEquippedIds.Set(slot - 1, item.id);
    GameData::Instance()->Save(false);
    EventDispatcher::Raise(EquipmentEquippedEvent(item.id, slot));
}

void EquipmentsGroupV2::Unequip(int slot) {
    const int wornId = m_EquipmentEquippedIds[slot - 1];
    // An empty slot causes neither a save nor an event, so Equip can call this without checking.
    if (wornId <= 0) return;
    m_EquipmentEquippedIds.Set(slot - 1, 0);
    GameData::Instance()->Save(false);
    EventDispatcher::Raise(EquipmentUnEquippedEvent(wornId, static_cast<IDs::EquipmentSlot>(slot)));
}

Item EquipmentsGroupV2::CreateNewEquipmentItem(const Shared<EquipmentDefinition>& definition, int rarity, int level) {
    if (!definition) {
        Debug::LogError("Not found base item to create!");
        return nullptr;
    }
    const Item item = MakeShared<EquipmentItemData>();
    item->b = definition->id;
    item->r = rarity;
    item->l = level;
    item->q = 1;
    // Asks for one perk for each rank above the first: rarity 4 asks for 3. DrawPerks may add
    // fewer.
    if (rarity > IDs::RARITY_COMMON) item->DrawPerks(rarity - 1);
    return item;
}

Item EquipmentsGroupV2::CreateNewEquipmentItem(int baseId, int rarity, int level) {
    return CreateNewEquipmentItem(DataCollection::Instance().GetEquipment(baseId), rarity, level);
}

Item EquipmentsGroupV2::CreateRandomEquipmentItem(int slot, int rarity, int level) {
    return CreateNewEquipmentItem(DataCollection::Instance().GetEquipmentRandomly(slot), rarity, level);
}

Item EquipmentsGroupV2::CreateNewEquipmentItemAndAddToInventory(const Shared<EquipmentDefinition>& definition,
                                                                int rarity, int level) {
    Item item = CreateNewEquipmentItem(definition, rarity, level);
    if (!item) return nullptr;
    // The item is inserted and saved before the event, so a listener can look it up by the id it
    // receives.
    AddToInventory(item);
    SaveInventory();
    EventDispatcher::Raise(EquipmentCraftedEvent(item->id));
    return item;
}

Item EquipmentsGroupV2::CreateNewEquipmentItemAndAddToInventory(int baseId, int rarity, int level) {
    return CreateNewEquipmentItemAndAddToInventory(DataCollection::Instance().GetEquipment(baseId), rarity, level);
}

Item EquipmentsGroupV2::CreateRandomEquipmentItemAndAddToInventory(int slot, int rarity, int level) {
    return CreateNewEquipmentItemAndAddToInventory(DataCollection::Instance().GetEquipmentRandomly(slot), rarity,
                                                   level);
}

bool EquipmentsGroupV2::DeleteEquipmentItem(int id) {
    if (!m_Inventory.Delete(id)) return false;
    // The id will be given out again, and its next bearer must not count as worn.
    if (m_EquipmentEquippedIds.Contain(id)) m_EquipmentEquippedIds.Replace(0, id);
    return true;
}

void EquipmentsGroupV2::SaveInventory() {
    m_Inventory.InternalChange();
    GameData::Instance()->Save(false);
}

bool EquipmentsGroupV2::CanUnlock(const EquipmentDefinition& definition, std::string& lockText) const {
    // The result is read from whether the text is empty, so anything left by the caller must be
    // cleared first, even when the developer switch lets everything pass.
    lockText.clear();
    if (checkUnlockAll.Value()) return true;

    if (GameData::Instance()->ProgressGroup().PlayerLevel() < definition.levelUnlock) {
        lockText = LocalizationCommon::Get(LocalizationCommon::REQ_LVL_X, definition.levelUnlock);
    }
    // The map is checked even when the level already falls short, so the player learns of both
    // conditions. A mapUnlock of 0 means that no map is required.
    if (definition.mapUnlock > 0) {
        if (!lockText.empty()) lockText += "\n";
        const Ref<MapData> map = GameData::Instance()->MapsGroup().GetMap(definition.mapUnlock);
        if (!map->Unlocked()) lockText += LocalizationCommon::Get(LocalizationCommon::DEFEAT_X_TO_UNLOCK, map->Id());
    }
    return lockText.empty();
}

Item EquipmentsGroupV2::BuyNewEquipment(const Shared<EquipmentDefinition>& definition, std::string& message) {
    if (!CanUnlock(*definition, message)) {
        const int price = definition->preUnlockCost;
        // A price below 1 means that the item cannot be bought early, and no payment is tried. On
        // refusal `message` keeps the unmet conditions. It keeps them after a gem purchase too, so
        // callers should judge success by the returned item.
        if (price < 1 || !GameData::Instance()->CurrenciesGroup().PayGem(price, true)) return nullptr;
    }
    const Item item = CreateNewEquipmentItemAndAddToInventory(definition, IDs::RARITY_COMMON, 1);
    EventDispatcher::Raise(EquipmentUnlockedEvent(item->id, definition->id));
    return item;
}

void EquipmentsGroupV2::UnlockAllWeapons() {
    for (const auto& weapon : DataCollection::Instance().GetWeapons()) {
        if (!m_Inventory.GetItemByBaseId(weapon->id))
            CreateNewEquipmentItemAndAddToInventory(weapon, IDs::RARITY_COMMON, 1);
    }
}

bool EquipmentsGroupV2::Evolve(EquipmentItemData& main, List<Item> materials) {
    if (main.r >= Constants::MAX_RARITY) return false;
    ++main.r;
    for (const Item& material : materials) DeleteEquipmentItem(material->id);
    // The new rarity sets the target, so it is raised first. Going from 2 to 3 with one perk gives
    // min(2, 2) - 1 = 1 to draw; going from 3 to 4 with two gives min(3, 2) - 2 = 0.
    main.DrawPerks(std::min(main.r - 1, kMaxPerksFromMerging) - main.PerkCount());
    SaveInventory();
    return true;
}

void EquipmentsGroupV2::Buzz(const EquipmentItemData& item, bool on) {
    // Stops an id from being added twice, which would leave it flagged after a single removal.
    if (on == Buzzed(item)) return;
    if (on) {
        m_NewEquipmentIds.Add(item.id);
    } else {
        m_NewEquipmentIds.Remove(item.id);
    }
}

List<Mod> EquipmentsGroupV2::ModsOfSlots(int first, int last) const {
    List<Mod> mods;
    // Both ends are included, so 1 to 1 is the weapon alone and 2 to 9 the armour. Empty slots add
    // nothing.
    for (int slot = first; slot <= last; ++slot) {
        if (const Item item = GetEquipmentItemBySlot(slot)) mods.Append(item->GetMods());
    }
    return mods;
}

Item EquipmentsGroupV2::GetNextEquipmentItem(const EquipmentItemData& item) const {
    // Takes the first greater id in list order, which is the nearest neighbour while the list
    // ascends by id. With ids 3, 5 and 9, the one after 5 is 9. There is no wrapping round: past
    // the end the result is empty.
    return FirstWhere(m_Inventory.Items(), [&](const EquipmentItemData& other) { return other.id > item.id; });
}

Item EquipmentsGroupV2::GetPrevEquipmentItem(const EquipmentItemData& item) const {
    return LastWhere(m_Inventory.Items(), [&](const EquipmentItemData& other) { return other.id < item.id; });
}

Item EquipmentsGroupV2::GetHighestLevelWeapon() const {
    Item best;
    for (const auto& weapon : DataCollection::Instance().GetWeapons()) {
        const Item item = m_Inventory.GetItemByBaseId(weapon->id);
        // The strict comparison keeps the earlier weapon on a tie, in the order of the
        // definitions.
        if (item && item->l > (best ? best->l : 0)) best = item;
    }
    return best;
}

bool EquipmentsGroupV2::IsUnlocked() const {
    return GameData::Instance()->ProgressGroup().PlayerLevel() >= Constants::LEVEL_REQUIRED_EQUIPMENT;
}

bool EquipmentsGroupV2::HasNotification() const {
    return IsUnlocked() &&
           AnyWhere(DataCollection::Instance().equipments, [this](const EquipmentDefinition& definition) {
               if (!definition.visible) return false;
               std::string message;
               const Item item = m_Inventory.GetItemByBaseId(definition.id);
               // An owned item counts when it can rank up, one not owned when its conditions are
               // met. Early purchase for gems does not count.
               return item ? item->CanRankup(message) : CanUnlock(definition, message);
           });
}

bool EquipmentsGroupV2::Upgradable() const {
    std::string message;
    return AnyWhere(m_Inventory.Items(), [&](const EquipmentItemData& item) { return item.CanUpgrade(message); });
}

}  // namespace BW::Data
