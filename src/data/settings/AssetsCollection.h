#pragma once

#include "data/settings/UIStyles.h"
#include "framework/util/SpritesList.h"

namespace Engine {
class Material;
}

namespace BW::Data {

/// The asset "AssetsCollection": the icons and styles that code picks by id. Lists are indexed by id - 1.
struct AssetsCollection {
    static void Describe(Fields<AssetsCollection>& fields);

    /// Loads on first use.
    static AssetsCollection& Instance();

    // An id out of range counts as the nearest one.
    Asset<Sprite> GetCurrencyIcon(int id) const;
    Color GetCurrencyTextColor(int id) const;

    // Null when the asset has no such set.
    const UIRaritySet* GetRaritySet(int rarity) const;
    const UIColorSet* GetColorSet(UIStyleSet set) const;

    SpritesList iconMods;
    SpritesList passiveAbilitiesIcon;
    SpritesList activeSkillsIcon;
    SpritesList iconEquipments;
    /// Looked up by name.
    SpritesList iconCommon;
    SpritesList iconCurrencies;
    List<Color> colorCurrencies;
    SpritesList iconChests;
    Asset<Material> matFog;
    List<UIColorSet> buttonColorSets;
    List<UIRaritySet> uiRaritySets;
    SpritesList stylistRankIcons;

    // Paths of assets whose types belong to the layers above, which load them.
    std::string themeSetting;
    std::string animationHandgunSuit;
    std::string animationHeavyGunSuit;
    std::string animationInfantrySuit;
    std::string animationMachineGunSuit;
    std::string animationMeleeSuit;
};

}  // namespace BW::Data
