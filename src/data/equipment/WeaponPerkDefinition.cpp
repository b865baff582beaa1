/*
 * Maps perk rows to their fields and turns a perk's attributes into display text and an icon, both
 * looked up through the modifier definitions. Nothing is cached, so each call reads the attributes
 * afresh.
 */
#include "data/equipment/WeaponPerkDefinition.h"

#include "data/definitions/DataCollection.h"
#include "data/stats/ModDefinition.h"
#include "engine/canvas/Sprite.h"

namespace BW::Data {

void WeaponPerkDefinition::Describe(Fields<WeaponPerkDefinition>& fields) {
    fields.Base<AttributesCollection<AttributeParse>>();
    fields.Add("id", &WeaponPerkDefinition::id);
    fields.Add("name", &WeaponPerkDefinition::name);
    fields.Add("weaponType", &WeaponPerkDefinition::weaponType);
    fields.Add("group", &WeaponPerkDefinition::group);
    fields.Add("description", &WeaponPerkDefinition::description);
    fields.Add("visible", &WeaponPerkDefinition::visible);
    fields.Add("randomRate", &WeaponPerkDefinition::randomRate);
}

List<std::string> WeaponPerkDefinition::GetModsInfo() const {
    List<std::string> lines;
    for (const Mod& mod : GetMods())
        lines.push_back(DataCollection::Instance().GetMod(mod.id)->GetDescription(mod.values));
    return lines;
}

Asset<Sprite> WeaponPerkDefinition::GetIcon() const {
    // Needs at least one attribute, since front() has no meaning on an empty list. The first
    // attribute therefore decides the picture.
    return DataCollection::Instance().GetMod(Attributes.front().id)->GetIcon();
}

}  // namespace BW::Data
