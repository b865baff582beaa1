#pragma once

#include "engine/canvas/graphics/Image.h"
#include "framework/Namespaces.h"

/// Sizing images by their sprites. Each function returns the size that results. The three that keep the aspect leave
/// an image without a sprite alone, and with `preferNative` never enlarge one.
namespace Orvik::Common::ComponentExtension {

Vec2 SketchByHeight(Ref<Image> image, float height, bool preferNative = false);
Vec2 SketchByWidth(Ref<Image> image, float width, bool preferNative = false);

/// Fits it into the box.
Vec2 Sketch(Ref<Image> image, const Vec2& preferredSize, bool preferNative = false);

/// Caps each axis by itself.
Vec2 SetNativeSize(Ref<Image> image, const Vec2& maxSize);

/// Thins the border of a sliced image that is smaller than its sprite.
void PerfectRatio(Ref<Image> image);

inline Vec2 NativeSize(const Asset<Sprite>& sprite) {
    return sprite->Size();
}

inline void SetAlpha(Ref<Image> image, float alpha) {
    image->SetAlpha(alpha);
}

}  // namespace Orvik::Common::ComponentExtension
