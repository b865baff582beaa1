#pragma once

#include "data/ids/IDs.h"
#include "engine/canvas/Sprite.h"
#include "framework/Namespaces.h"

namespace BW::Data {

/// The names of the colour sets for buttons and bars.
enum class UIStyleSet {
    Common,
    Rare,
    Epic,
    Heroic,
    Legendary,
    Relic,
    CommonBlue,
    CommonGreen,
    CommonYellow,
    CommonBlueGray,
    CommonRed,
    MessagePopup,
    InputField,
    CommonGray,
    BlueBar,
    YellowBar,
};

/// The colours of the layers of a button or a bar.
struct UIColorSet {
    static void Describe(Fields<UIColorSet>& fields) {
        fields.Add("set", &UIColorSet::set);
        fields.Add("mainLayerColor", &UIColorSet::mainLayerColor);
        fields.Add("outlineColor", &UIColorSet::outlineColor);
        fields.Add("textColor", &UIColorSet::textColor);
        fields.Add("glowingColor", &UIColorSet::glowingColor);
    }

    UIStyleSet set = UIStyleSet::Common;
    Color mainLayerColor;
    Color outlineColor;
    Color textColor;
    Color glowingColor;
};

/// How an item of one rarity is framed.
struct UIRaritySet {
    static void Describe(Fields<UIRaritySet>& fields) {
        fields.Add("rarity", &UIRaritySet::rarity);
        fields.Add("name", &UIRaritySet::name);
        fields.Add("background", &UIRaritySet::background);
        fields.Add("textColor", &UIRaritySet::textColor);
        fields.Add("outlineColor", &UIRaritySet::outlineColor);
        fields.Add("glowingColor", &UIRaritySet::glowingColor);
        fields.Add("label", &UIRaritySet::label);
    }

    IDs::Rarity rarity = IDs::RARITY_NONE;
    std::string name;
    Asset<Sprite> background;
    Color textColor;
    Color outlineColor;
    Color glowingColor;
    Asset<Sprite> label;
};

}  // namespace BW::Data
