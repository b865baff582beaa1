/*
 * Binds the columns of a power-up row and answers questions about it. The icon and the localized
 * name are both looked up by the row's id, while the weapon check combines the row's own list of
 * types with two fixed lists kept here.
 */
#include "data/powerups/PassiveAbilityDefinition.h"

#include "data/settings/AssetsCollection.h"
#include "localization/LocalizationSkill.h"

namespace BW::Data {

namespace {

// HasValidWeapon reads this list together with the next one: a power-up listed here is refused for
// a weapon base id listed there.
const List<int> kBulletPowerUps = {IDs::PA_MULTI_SHOOT, IDs::PA_PIERCING_BULLET_1, IDs::PA_PIERCING_BULLET_2,
                                   IDs::PA_HOMING_BULLET};
const List<int> kWeaponsWithoutBullets = {5, 6};

}  // namespace

void PassiveAbilityDefinition::Describe(Fields<PassiveAbilityDefinition>& fields) {
    fields.Base<AbilityDefinition>();
    fields.Add("name", &PassiveAbilityDefinition::name);
    fields.Add("starter", &PassiveAbilityDefinition::starter);
    fields.Add("diff", &PassiveAbilityDefinition::diff);
    fields.Add("controller", &PassiveAbilityDefinition::controller);
    fields.Add("rateBase", &PassiveAbilityDefinition::rateBase);
    fields.Add("playerLevel", &PassiveAbilityDefinition::playerLevel);
    fields.Add("triggerType", &PassiveAbilityDefinition::triggerType);
    fields.Add("condition", &PassiveAbilityDefinition::condition);
    fields.Add("visible", &PassiveAbilityDefinition::visible);
    fields.Add("weaponTypes", &PassiveAbilityDefinition::weaponTypes);
    fields.Add("rarity", &PassiveAbilityDefinition::rarity);
}

Asset<Sprite> PassiveAbilityDefinition::Icon() const {
    // Ids start at 1 and assets at 0, so id 1 takes asset 0.
    return AssetsCollection::Instance().passiveAbilitiesIcon.GetAsset(id - 1);
}

std::string PassiveAbilityDefinition::GetName() const {
    const std::string localized = LocalizationSkill::Get(Format("PA_NAME_{0}", id));
    // A missing translation falls back to the name in the row.
    return localized.empty() ? name : localized;
}

bool PassiveAbilityDefinition::HasValidWeapon(IDs::EquipmentType weaponType, int weaponBaseId) const {
    // An empty list lets every type through to the second test.
    if (!weaponTypes.empty() && !weaponTypes.Contains(weaponType)) return false;
    // This holds whatever the row allows: PA_PIERCING_BULLET_1 with weapon base id 5 is refused
    // even when weaponTypes is empty.
    return !(kBulletPowerUps.Contains(id) && kWeaponsWithoutBullets.Contains(weaponBaseId));
}

std::string PassiveAbilityDefinition::LogWeaponTypes() const {
    // The enum values are copied to plain ints for joining, so types with the values 1 and 3 read
    // "1-3".
    return Join("-", List<int>(weaponTypes.begin(), weaponTypes.end()));
}

}  // namespace BW::Data
