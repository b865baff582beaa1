#pragma once

#include "data/ids/IDs.h"
#include "framework/events/EventDispatcher.h"

namespace BW::Data {

struct EquipmentItemData;

// An `id` here is that of an item in the inventory, not that of its definition.

/// A new item is in the inventory.
struct EquipmentCraftedEvent : BaseEvent {
    explicit EquipmentCraftedEvent(int id) : id(id) {}

    int id;
};

/// The player has unlocked or bought an item.
struct EquipmentUnlockedEvent : BaseEvent {
    EquipmentUnlockedEvent(int invId, int baseId) : invId(invId), baseId(baseId) {}

    int invId;
    int baseId;
};

/// An item was put on.
struct EquipmentEquippedEvent : BaseEvent {
    EquipmentEquippedEvent(int id, IDs::EquipmentSlot slot) : id(id), slot(slot) {}

    int id;
    IDs::EquipmentSlot slot;
};

/// An item was taken off.
struct EquipmentUnEquippedEvent : BaseEvent {
    EquipmentUnEquippedEvent(int id, IDs::EquipmentSlot slot) : id(id), slot(slot) {}

    int id;
    IDs::EquipmentSlot slot;
};

/// An item's level has changed.
struct EquipmentLevelChangedEvent : BaseEvent {
    explicit EquipmentLevelChangedEvent(int id) : id(id) {}

    int id;
};

/// An item's rarity has changed.
struct EquipmentRarityChangedEvent : BaseEvent {
    explicit EquipmentRarityChangedEvent(int id) : id(id) {}

    int id;
};

/// A weapon's perks were drawn, topped up or drawn again.
struct WeaponPerkCreatedEvent : BaseEvent {
    explicit WeaponPerkCreatedEvent(Shared<EquipmentItemData> equipmentItemData)
        : equipmentItemData(std::move(equipmentItemData)) {}

    Shared<EquipmentItemData> equipmentItemData;
};

/// What is worn in a slot has changed.
struct EquipUpdatedEvent : BaseEvent {
    explicit EquipUpdatedEvent(int slot) : slot(slot) {}

    int slot;
};

/// The contents of the inventory have changed.
struct InventoryChangedEvent : BaseEvent {};

}  // namespace BW::Data
