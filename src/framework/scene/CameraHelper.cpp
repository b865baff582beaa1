/*
 * Converts positions between world, viewport, screen and canvas space through the camera passed
 * in, and keeps no state between calls.
 */
#include "framework/scene/CameraHelper.h"

#include "engine/canvas/RectTransform.h"
#include "engine/platform/Input.h"

namespace Orvik::Common::CameraHelper {

Vec2 Size(Ref<Camera> camera) {
    // The orthographic size is half the height of the view: size 5 at aspect 1.6 gives 16 by 10.
    return Vec2(camera->Aspect(), 1) * (2 * camera->OrthographicSize());
}

bool InsideCamera(const Vec3& position, Ref<Camera> camera, float extXRatio, float extYRatio) {
    const Vec3 point = camera->WorldToViewport(position);
    const auto inBand = [](float value, float margin) { return value >= -margin && value <= 1 + margin; };
    return inBand(point.x, extXRatio) && inBand(point.y, extYRatio) && point.z > 0;
}

Vec3 WorldPointToCanvasPoint(Ref<Camera> camera, const Vec3& worldPosition, Ref<RectTransform> canvasRect) {
    // Viewport 0.5 is the middle, so on a canvas 800 wide a viewport x of 0.75 gives 200.
    return {(Vec2(camera->WorldToViewport(worldPosition)) - 0.5f) * canvasRect->Size(), 0};
}

Vec3 MousePointToWorldPoint(Ref<Camera> camera) {
    return {Vec2(camera->ScreenToWorld({Input::PointerPosition(), 0})), 0};
}

}  // namespace Orvik::Common::CameraHelper
