/*
 * Fits images to the native size of their sprites. SketchByHeight and SketchByWidth call Sketch
 * with one side unbounded; Sketch and SetNativeSize then write the rect through Resize.
 * PerfectRatio leaves the rect as it is and changes the image's pixels-per-unit multiplier
 * instead.
 */
#include "framework/scene/ImageExtension.h"

#include "engine/canvas/RectTransform.h"

namespace Orvik::Common::ComponentExtension {

namespace {

// Divided by a native side it stays infinite, so the minimum in Sketch picks the bounded side.
constexpr float kUnbounded = std::numeric_limits<float>::infinity();

Vec2 Resize(Ref<Image> image, const Vec2& size) {
    image->GetComponent<RectTransform>()->SetSizeDelta(size);
    return size;
}

}  // namespace

Vec2 SketchByHeight(Ref<Image> image, float height, bool preferNative) {
    return image->GetSprite() ? Sketch(image, {kUnbounded, height}, preferNative) : Vec2(height);
}

Vec2 SketchByWidth(Ref<Image> image, float width, bool preferNative) {
    return image->GetSprite() ? Sketch(image, {width, kUnbounded}, preferNative) : Vec2(width);
}

Vec2 Sketch(Ref<Image> image, const Vec2& preferredSize, bool preferNative) {
    if (!image->GetSprite()) return preferredSize;
    const Vec2 native = NativeSize(image->GetSprite());
    // The smaller ratio keeps both sides within the box: a 200 by 100 sprite in a 100 by 100 box
    // gets 0.5, so 100 by 50.
    const float scale = std::min(preferredSize.x / native.x, preferredSize.y / native.y);
    return Resize(image, preferNative && scale > 1 ? native : native * scale);
}

Vec2 SetNativeSize(Ref<Image> image, const Vec2& maxSize) {
    return Resize(image, image->GetSprite() ? glm::min(NativeSize(image->GetSprite()), maxSize) : maxSize);
}

void PerfectRatio(Ref<Image> image) {
    if (!image || !image->GetSprite() || image->GetImageType() != ImageType::Sliced) return;
    const Vec2 native = NativeSize(image->GetSprite());
    const Vec2 size = image->GetComponent<RectTransform>()->SizeDelta();
    const auto isSqueezed = [&](int axis) { return size[axis] > 0 && native[axis] > size[axis]; };
    // Height is tried first, and width counts only when height is not squeezed. A sprite 60 high
    // in a rect 20 high gives 3; a rect that squeezes neither side goes back to 1.
    image->SetPixelsPerUnitMultiplier(isSqueezed(1) ? native.y / size.y : isSqueezed(0) ? native.x / size.x : 1);
}

}  // namespace Orvik::Common::ComponentExtension
