#pragma once

#include "framework/Namespaces.h"

namespace Orvik::Common::TransformExtension {

[[nodiscard]] inline Vec3 AddX(const Vec3& vector, float x) {
    return {vector.x + x, vector.y, vector.z};
}

[[nodiscard]] inline Vec3 SetY(const Vec3& vector, float y) {
    return {vector.x, y, vector.z};
}

[[nodiscard]] inline Vec3 AddY(const Vec3& vector, float y) {
    return SetY(vector, vector.y + y);
}

[[nodiscard]] inline Vec3 AddY(const Vec2& vector, float y) {
    return AddY(Vec3(vector, 0), y);
}

// These return the object, so that calls can be chained.

Ref<SceneObject> AddPosY(Ref<SceneObject> object, float y);

/// To its parent's origin, unturned and unscaled.
Ref<SceneObject> Reset(Ref<SceneObject> object);

/// Stays level. A direction with no horizontal part changes nothing.
Ref<SceneObject> LookAtDirection(Ref<SceneObject> object, const Vec3& direction);

}  // namespace Orvik::Common::TransformExtension
