/*
 * Binds the named entries of the asset to members, loads the one shared instance, and looks up
 * icons, colors and style sets in it. The lookups follow two rules: a currency id is pulled into
 * range and turned into a position, while a rarity or a style is searched for by key and may find
 * nothing.
 */
#include "data/settings/AssetsCollection.h"

#include "engine/render/Material.h"

namespace BW::Data {

void AssetsCollection::Describe(Fields<AssetsCollection>& fields) {
    fields.Add("iconMods", &AssetsCollection::iconMods);
    fields.Add("passiveAbilitiesIcon", &AssetsCollection::passiveAbilitiesIcon);
    fields.Add("activeSkillsIcon", &AssetsCollection::activeSkillsIcon);
    fields.Add("iconEquipments", &AssetsCollection::iconEquipments);
    fields.Add("iconCommon", &AssetsCollection::iconCommon);
    fields.Add("iconCurrencies", &AssetsCollection::iconCurrencies);
    fields.Add("colorCurrencies", &AssetsCollection::colorCurrencies);
    fields.Add("iconChests", &AssetsCollection::iconChests);
    fields.Add("themeSetting", &AssetsCollection::themeSetting);
    fields.Add("matFog", &AssetsCollection::matFog);
    fields.Add("animationHandgunSuit", &AssetsCollection::animationHandgunSuit);
    fields.Add("animationHeavyGunSuit", &AssetsCollection::animationHeavyGunSuit);
    fields.Add("animationInfantrySuit", &AssetsCollection::animationInfantrySuit);
    fields.Add("animationMachineGunSuit", &AssetsCollection::animationMachineGunSuit);
    fields.Add("animationMeleeSuit", &AssetsCollection::animationMeleeSuit);
    fields.Add("buttonColorSets", &AssetsCollection::buttonColorSets);
    fields.Add("uiRaritySets", &AssetsCollection::uiRaritySets);
    fields.Add("stylistRankIcons", &AssetsCollection::stylistRankIcons);
}

AssetsCollection& AssetsCollection::Instance() {
    // A reference to the shared slot, not a copy, so that filling it below is seen by later calls,
    // which then skip the load.
    Asset<AssetsCollection>& instance = PerRun<Asset<AssetsCollection>>();
    if (!instance) instance = Assets::Require<AssetsCollection>("AssetsCollection");
    return *instance;
}

Asset<Sprite> AssetsCollection::GetCurrencyIcon(int id) const {
    // Ids start at 1 and positions at 0. With 5 icons, id 0 is raised to 1 and gives position 0,
    // and id 9 is lowered to 5 and gives position 4.
    return iconCurrencies.GetAsset(Math::Clamp(id, 1, iconCurrencies.source.Count()) - 1);
}

Color AssetsCollection::GetCurrencyTextColor(int id) const {
    // Clamped by the length of the color list itself, so it may be shorter than the icon list:
    // with 3 colors, id 5 takes the third.
    return colorCurrencies[Math::Clamp(id, 1, colorCurrencies.Count()) - 1];
}

const UIRaritySet* AssetsCollection::GetRaritySet(int rarity) const {
    const auto found = std::ranges::find(uiRaritySets, rarity, &UIRaritySet::rarity);
    // Points into the list, so the result holds only while the list is unchanged. Of two sets with
    // the same rarity, the first is given.
    return found == uiRaritySets.end() ? nullptr : &*found;
}

const UIColorSet* AssetsCollection::GetColorSet(UIStyleSet set) const {
    const auto found = std::ranges::find(buttonColorSets, set, &UIColorSet::set);
    return found == buttonColorSets.end() ? nullptr : &*found;
}

}  // namespace BW::Data
