#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/math/Bounds.h"
#include "framework/Namespaces.h"

/// Rectangles of the interface, in the terms of their anchored positions.
namespace Orvik::Common::TransformExtension {

void SetX(Ref<RectTransform> rect, float x);
void SetY(Ref<RectTransform> rect, float y);

Vec2 TopRight(Ref<RectTransform> rect);
Vec2 BotLeft(Ref<RectTransform> rect);
Vec2 Center(Ref<RectTransform> rect);
Engine::Bounds Bounds(Ref<RectTransform> rect);

/// Where scrolled content must stand for the item to be at its reference point.
Vec2 CovertAnchoredPosFromChildToParent(Ref<RectTransform> item, Ref<RectTransform> content);

}  // namespace Orvik::Common::TransformExtension
