#pragma once

#include "engine/core/Action.h"
#include "engine/render/Frustum.h"

namespace Engine {

/// From where one picture is drawn.
struct View {
    Mat4 viewProjection{1};
    Frustum frustum;
    Vec3 right = Math::kRight;
    Vec3 up = Math::kUp;
    Vec3 forward = Math::kForward;
    /// The camera's, if any: whether something is hidden behind what else it sees.
    const Function<bool(const Bounds&)>* occlusion = nullptr;

    bool Occludes(const Bounds& bounds) const { return occlusion && (*occlusion)(bounds); }
};

}  // namespace Engine
