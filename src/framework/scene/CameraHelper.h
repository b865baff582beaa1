#pragma once

#include "engine/render/Camera.h"
#include "framework/Namespaces.h"

namespace Engine {
class RectTransform;
}

namespace Orvik::Common::CameraHelper {

/// The width and height of the world that an orthographic camera shows.
Vec2 Size(Ref<Camera> camera);

/// Edges included. The ratios widen the view on each side by that share of it.
bool InsideCamera(const Vec3& position, Ref<Camera> camera, float extXRatio = 0, float extYRatio = 0);

/// From the centre of the canvas.
Vec3 WorldPointToCanvasPoint(Ref<Camera> camera, const Vec3& worldPosition, Ref<RectTransform> canvasRect);

/// With z set to 0.
Vec3 MousePointToWorldPoint(Ref<Camera> camera);

}  // namespace Orvik::Common::CameraHelper
