#pragma once

#include "framework/Namespaces.h"

namespace Engine {
class Image;
class Label;
class RectTransform;
class Sprite;
}  // namespace Engine

namespace Orvik::Components {

/// An icon and a label: those that were given, or else the first on or below its object.
class ImageWithText : public Component {
public:
    static void Describe(Fields<ImageWithText>& fields);

    Ref<Image> GetImage();
    Ref<Label> GetLabel();
    RectTransform& Rect() const;

    Asset<Sprite> GetSprite();
    void SetSprite(Asset<Sprite> sprite);
    std::string Text();
    void SetText(std::string text);

private:
    Ref<Image> mImg;
    Ref<Label> mTxt;

    /// Sizes the icon to each new sprite: within both limits, or by the one that is above 0.
    bool mAutoReize = false;
    Vec2 mFixedSize;
};

/// Every label takes rich text, so this adds nothing but the name that screens know it by.
class ImageWithTextTMP : public ImageWithText {};

class ImageWithBackground final : public ImageWithTextTMP {
public:
    static void Describe(Fields<ImageWithBackground>& fields);

    Ref<Image> mImgBackground;
};

}  // namespace Orvik::Components
