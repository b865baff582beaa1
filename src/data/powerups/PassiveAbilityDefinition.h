#pragma once

#include "data/powerups/AbilityDefinition.h"

namespace Engine {
class Sprite;
}

namespace BW::Data {

/// A row of "Data/PassiveAbility": a power-up. Its id is an IDs::PA.
struct PassiveAbilityDefinition : AbilityDefinition {
    static void Describe(Fields<PassiveAbilityDefinition>& fields);

    Asset<Sprite> Icon() const;
    std::string GetName() const;
    bool HasValidWeapon(IDs::EquipmentType weaponType, int weaponBaseId) const;
    std::string LogWeaponTypes() const;

    std::string name;
    /// Offered at the start of a run, and never at a level-up.
    bool starter = false;
    /// What taking it adds to the run's difficulty.
    float diff = 0;
    /// The name of the hero's ability object that it switches on; empty when it only changes stats.
    std::string controller;
    /// Its weight in a draw.
    float rateBase = 0;
    /// The lowest player level at which it is offered.
    int playerLevel = 0;
    IDs::TriggerType triggerType{};
    /// 0 for none.
    IDs::PA_Condition condition{};
    bool visible = false;
    /// Empty when it suits every weapon.
    List<IDs::EquipmentType> weaponTypes;
    IDs::Rarity rarity = IDs::RARITY_NONE;
};

}  // namespace BW::Data
