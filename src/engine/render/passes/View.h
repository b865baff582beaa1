#pragma once

#include "engine/render/Frustum.h"

namespace Engine {

/// From where one picture is drawn.
struct View {
    Mat4 viewProjection{1};
    Frustum frustum;
    Vec3 right = Math::kRight;
    Vec3 up = Math::kUp;
    Vec3 forward = Math::kForward;
};

}  // namespace Engine
