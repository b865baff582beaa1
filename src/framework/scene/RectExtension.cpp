/*
 * Moves rects and works out their corners, centre and bounds by adding the local box to the
 * anchored position; Center builds on BotLeft, and Bounds on Center.
 */
#include "framework/scene/RectExtension.h"

namespace Orvik::Common::TransformExtension {

void SetX(Ref<RectTransform> rect, float x) {
    rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
}

void SetY(Ref<RectTransform> rect, float y) {
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
}

Vec2 TopRight(Ref<RectTransform> rect) {
    return rect->AnchoredPosition() + rect->LocalBox().max;
}

Vec2 BotLeft(Ref<RectTransform> rect) {
    return rect->AnchoredPosition() + rect->LocalBox().min;
}

Vec2 Center(Ref<RectTransform> rect) {
    return BotLeft(rect) + rect->Size() / 2.0f;
}

Engine::Bounds Bounds(Ref<RectTransform> rect) {
    return {Vec3(Center(rect), 0), Vec3(rect->Size(), 0)};
}

Vec2 CovertAnchoredPosFromChildToParent(Ref<RectTransform> item, Ref<RectTransform> content) {
    // With pivot and anchor both at y = 1 the first term is 0, and an item at y = -300 needs the
    // content at 300.
    return (content->Pivot() - item->AnchorMax()) * content->Size() - item->AnchoredPosition();
}

}  // namespace Orvik::Common::TransformExtension
