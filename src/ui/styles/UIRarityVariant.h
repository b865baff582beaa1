#pragma once

#include "data/settings/UIStyles.h"

namespace Engine {
class Graphic;
class Image;
class Label;
}  // namespace Engine

namespace BW::UI {

/// Dresses an item's frame in the style of a rarity.
class UIRarityVariant final : public Component {
public:
    static void Describe(Fields<UIRarityVariant>& fields);

    /// Repaints only when the rarity differs.
    void SetRarity(int newRarity);
    void Refresh(const UIRaritySet* set);

    bool keepAlpha = false;
    IDs::Rarity rarity = IDs::RARITY_NONE;
    Ref<Image> imgBackground;
    Ref<Label> text;
    Ref<Image> imgLabel;
    List<Ref<Graphic>> textColorGraphics;
    List<Ref<Graphic>> outlineColorGraphics;
    List<Ref<Graphic>> glowingColorGraphics;

private:
    void OnValidate() override;
};

}  // namespace BW::UI
