#pragma once

#include "data/economy/RewardInfo.h"

namespace Engine {
class Image;
class Label;
class Sprite;
}  // namespace Engine

namespace Orvik::Components {
class JustButton;
}

namespace BW::UI {

class UIRarityVariant;

/// An icon with a value, in the frame of its rarity.
class ItemView : public Component {
public:
    static void Describe(Fields<ItemView>& fields);

    virtual void Init(const RewardInfo& reward);
    void Init(Asset<Sprite> icon, std::string value, int rarity = 0);
    void Init(Asset<Sprite> icon, int value, int rarity = 0);

    /// Replaces every listener of its button.
    void AddOnClick(Action<> onPressed);

    Ref<UIRarityVariant> rarityVariant;
    Ref<JustButton> button;
    Ref<Image> imgIcon;
    Ref<Label> txtValue;

    /// The share of the view that the icon takes.
    float iconRatio = 0.8f;

protected:
    void OnValidate() override;
};

}  // namespace BW::UI
