#pragma once

#include "data/save/AttributesCollection.h"
#include "data/stats/AttributeParseExtenstion.h"

namespace Engine {
class Sprite;
}

namespace BW::Data {

/// A row of "Data/Equipments". Its first attribute row is a factor on the base attack value, and a row's `unlock`
/// is the rarity from which it counts.
struct EquipmentDefinition : AttributesCollection<AttributeParse> {
    static void Describe(Fields<EquipmentDefinition>& fields);

    bool IsWeapon() const { return equipSlot == IDs::EQUIP_SLOT_WEAPON; }
    /// A rough damage a second, without perks; 0 for armour.
    float GetBasePower(int level, int rarity) const;
    /// Every row, unscaled.
    List<Mod> GetMods() const { return AttributeParseExtenstion::ModsAsWritten(Attributes); }
    Asset<Sprite> GetIcon() const;

    int id = 0;
    IDs::EquipmentSlot equipSlot{};
    IDs::EquipmentType type{};
    int group = 0;
    std::string name;
    std::string prefabName;
    bool visible = false;
    /// The controller of an active skill that comes with it; empty for none.
    std::string skillController;
    /// The player level that unlocks it.
    int levelUnlock = 0;
    /// A map that must be open as well; 0 for none.
    int mapUnlock = 0;
    /// Gems for which it can be had before then; below 1 when it cannot.
    int preUnlockCost = 0;
};

/// The odds of one rarity in an equipment chest.
struct EquipmentChestOpenRate {
    int rarity = 0;
    int chance = 0;
    int draw = 0;
    List<int> slotRates;
};

}  // namespace BW::Data
