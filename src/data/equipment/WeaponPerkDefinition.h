#pragma once

#include "data/save/AttributesCollection.h"
#include "data/stats/AttributeParseExtenstion.h"

namespace Engine {
class Sprite;
}

namespace BW::Data {

/// A row of "Data/WeaponPerks": a bonus that a weapon may draw when it ranks up.
struct WeaponPerkDefinition : AttributesCollection<AttributeParse> {
    static void Describe(Fields<WeaponPerkDefinition>& fields);

    List<Mod> GetMods() const { return AttributeParseExtenstion::ModsAtLevel(Attributes, 1); }
    /// A line for each modifier.
    List<std::string> GetModsInfo() const;
    /// That of its first modifier.
    Asset<Sprite> GetIcon() const;

    int id = 0;
    std::string name;
    /// 0 when it suits every weapon.
    IDs::EquipmentType weaponType{};
    IDs::PerksGroup group{};
    std::string description;
    bool visible = false;
    /// Its weight in a draw.
    int randomRate = 0;
};

}  // namespace BW::Data
