#pragma once

#include "data/definitions/DataCollection.h"
#include "data/equipment/EquipmentDefinition.h"
#include "data/equipment/WeaponPerkDefinition.h"
#include "data/save/fields/InventoryItem.h"

namespace BW::Data {

/// A weapon or a piece of armour that the player owns. Always hold it as Shared. Every change is saved and announced.
struct EquipmentItemData : InventoryItem, std::enable_shared_from_this<EquipmentItemData> {
    static constexpr int kMaxPerks = 4;

    static void Describe(Fields<EquipmentItemData>& fields);

    /// Brings a stored item back within what the definitions allow.
    void OnRead();
    /// False for a stored item whose definition does not exist; nothing else may be asked of it.
    bool IsKnown() const;

    Shared<EquipmentDefinition> Definition() const { return DataCollection::Instance().GetEquipment(b); }
    int MaxLevel() const { return DataCollection::MAX_LEVELS.At(r); }
    bool Maxed() const { return l >= MaxLevel(); }
    bool IsEquipped() const;
    /// Whether it is flagged as new.
    bool Buzzed() const;
    Asset<Sprite> GetIcon() const;
    std::string GetSlotName() const { return DataCollection::SLOTS_NAME.ValueOr(Definition()->equipSlot, ""); }

    // As the definition has them, without perks.
    int GetMagazine() const { return Definition()->GetAttIntValue(IDs::MOD_MAGAZINE); }
    float FireRate() const { return Definition()->GetAttValue(IDs::MOD_FIRE_RATE); }
    float Range() const { return Definition()->GetAttValue(IDs::MOD_ATTACK_RANGE); }
    float GetReloadTime() const { return Definition()->GetAttValue(IDs::MOD_RELOAD_TIME); }

    /// With its perks. 0 stands for the item's own level or rarity.
    List<Mod> GetMods(int level = 0, int rarity = 0) const;
    /// A rough damage a second. With `baseOnly` it is the definition's figure.
    float GetPowerInfo(int level = 0, int rarity = 0, bool baseOnly = false) const;

    /// A level costs gold. A refusal comes with a message for the player.
    bool CanUpgrade(std::string& message) const;
    int GetUpgradeCost() const;
    bool Upgrade();

    /// A rank costs parts, and brings a perk.
    bool CanRankup(std::string& message) const;
    bool Rankup();
    /// Uses up other items instead.
    bool Rankup(const List<Shared<EquipmentItemData>>& materials);

    /// Also tops up a weapon that has too few for its rarity, but gives those that it had before.
    Rows<WeaponPerkDefinition> GetPerks();
    void CreateNewPerks(int count);
    void CreateMorePerk(int count);
    /// Swaps one of its perks for gold. Empty, and free, when the gold or another perk is lacking.
    Shared<WeaponPerkDefinition> RerollPerk(const Shared<WeaponPerkDefinition>& perk);

    /// Adds up to `count` perks of groups that it lacks, without saving or announcing it. Gives how many it added.
    int DrawPerks(int count);
    int PerkCount() const { return perkIds ? perkIds->Count() : 0; }

    // For developers.
    void ResetLevel(int level);
    void ResetRarity(int rarity);

    void Equip();
    void Unequip() const;

    /// Absent for armour, and for a new common weapon.
    std::optional<List<int>> perkIds;

private:
    Rows<WeaponPerkDefinition> HeldPerks() const;
    Rows<WeaponPerkDefinition> PickBeside(const Rows<WeaponPerkDefinition>& kept, int count) const;
    void OnPerksChanged();
    void LogEvent(const char* name) const;
};

}  // namespace BW::Data
