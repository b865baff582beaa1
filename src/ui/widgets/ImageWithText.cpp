/*
 * Gives an icon and a label a common interface, and can fit the icon to each new sprite. The
 * accessors look up a reference that was not assigned at its first use and keep it, so the other
 * methods go through them rather than reading the fields. The object or its children must
 * therefore hold an Image and a Label before these are used.
 */
#include "ui/widgets/ImageWithText.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "framework/scene/ImageExtension.h"

namespace Orvik::Components {

REGISTER_COMPONENT(ImageWithText);
REGISTER_COMPONENT(ImageWithTextTMP);
REGISTER_COMPONENT(ImageWithBackground);

void ImageWithText::Describe(Fields<ImageWithText>& fields) {
    fields.Add("mImg", &ImageWithText::mImg);
    fields.Add("mTxt", &ImageWithText::mTxt);
    fields.Add("mAutoReize", &ImageWithText::mAutoReize);
    fields.Add("mFixedSize", &ImageWithText::mFixedSize);
}

Ref<Image> ImageWithText::GetImage() {
    if (!mImg) mImg = Owner().GetComponentInChildren<Image>();
    return mImg;
}

Ref<Label> ImageWithText::GetLabel() {
    if (!mTxt) mTxt = Owner().GetComponentInChildren<Label>();
    return mTxt;
}

RectTransform& ImageWithText::Rect() const {
    // Dereferenced unchecked, so the object needs a RectTransform.
    return *GetComponent<RectTransform>();
}

Asset<Sprite> ImageWithText::GetSprite() {
    return GetImage()->GetSprite();
}

void ImageWithText::SetSprite(Asset<Sprite> sprite) {
    // GetImage also fills mImg, on which the sizing below relies.
    GetImage()->SetSprite(sprite);
    // An empty sprite has no size to fit, so the icon keeps its last one.
    if (!mAutoReize || !sprite) return;

    // Limits of 80 and 60 are passed on together; a limit of 0 counts as not set, and with both at
    // 0 the icon's size is left alone.
    if (mFixedSize.x > 0 && mFixedSize.y > 0) {
        ComponentExtension::SetNativeSize(mImg, mFixedSize);
    } else if (mFixedSize.x > 0) {
        ComponentExtension::SketchByWidth(mImg, mFixedSize.x, false);
    } else if (mFixedSize.y > 0) {
        ComponentExtension::SketchByWidth(mImg, mFixedSize.y, false);
    }
}

std::string ImageWithText::Text() {
    return GetLabel()->Text();
}

void ImageWithText::SetText(std::string text) {
    GetLabel()->SetText(std::move(text));
}

void ImageWithBackground::Describe(Fields<ImageWithBackground>& fields) {
    // Names ImageWithText directly, as the class in between describes no fields of its own.
    fields.Base<ImageWithText>();
    fields.Add("mImgBackground", &ImageWithBackground::mImgBackground);
}

}  // namespace Orvik::Components
