/*
 * Maps the columns of an equipment row and estimates a weapon's damage a second from its attribute
 * rows alone. The estimate counts each row whatever rarity unlocks it, unlike
 * EquipmentItemData::GetMods.
 */
#include "data/equipment/EquipmentDefinition.h"

#include "data/definitions/DataCollection.h"
#include "data/settings/AssetsCollection.h"

namespace BW::Data {

void EquipmentDefinition::Describe(Fields<EquipmentDefinition>& fields) {
    fields.Base<AttributesCollection<AttributeParse>>();
    fields.Add("id", &EquipmentDefinition::id);
    fields.Add("equipSlot", &EquipmentDefinition::equipSlot);
    fields.Add("type", &EquipmentDefinition::type);
    fields.Add("group", &EquipmentDefinition::group);
    fields.Add("name", &EquipmentDefinition::name);
    fields.Add("prefabName", &EquipmentDefinition::prefabName);
    fields.Add("visible", &EquipmentDefinition::visible);
    fields.Add("skillController", &EquipmentDefinition::skillController);
    fields.Add("levelUnlock", &EquipmentDefinition::levelUnlock);
    fields.Add("mapUnlock", &EquipmentDefinition::mapUnlock);
    fields.Add("preUnlockCost", &EquipmentDefinition::preUnlockCost);
}

float EquipmentDefinition::GetBasePower(int level, int rarity) const {
    if (!IsWeapon()) return 0;
    OrderedMap<int, float> stats;
    // Keyed by attribute id, so a later row with the same id replaces the earlier one.
    for (const AttributeParse& row : Attributes) stats[row.id] = row.value;

    const float attack = stats[IDs::MOD_ATK] * DataCollection::GetBaseAttackValue(rarity, level);
    const float critChance = stats[IDs::MOD_CRIT_CHANCE] / 100;
    // Weighs plain and critical hits by their odds: attack 100, chance 20 percent and multiplier 2
    // give 80 + 2 * 20 = 120.
    const float averageHit = (1 - critChance) * attack + stats[IDs::MOD_CRIT_MULTIPLIER] * (critChance * attack);
    float power = stats[IDs::MOD_FIRE_RATE] * averageHit;
    // The spread below works on power that piercing has already raised, so the two compound: 100
    // with one of each becomes 150, then 225.
    power += stats[IDs::MOD_PIERCING] * power * 0.5f;
    power += stats[IDs::MOD_PROJECTILE_SPREAD] * power * 0.5f;
    return power;
}

Asset<Sprite> EquipmentDefinition::GetIcon() const {
    // Ids count from 1, the icon list from 0.
    return AssetsCollection::Instance().iconEquipments.GetAsset(id - 1);
}

}  // namespace BW::Data
