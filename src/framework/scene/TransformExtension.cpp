#include "framework/scene/TransformExtension.h"

namespace Orvik::Common::TransformExtension {

Ref<SceneObject> AddPosY(Ref<SceneObject> object, float y) {
    object->SetPosition(AddY(object->Position(), y));
    return object;
}

Ref<SceneObject> Reset(Ref<SceneObject> object) {
    object->SetLocalPosition({});
    object->SetLocalRotation({});
    object->SetLocalScale(Vec3(1));
    return object;
}

Ref<SceneObject> LookAtDirection(Ref<SceneObject> object, const Vec3& direction) {
    const Vec3 level = Math::Flat(direction);
    if (!Math::IsZero(level)) object->SetRotation(Math::LookRotation(level));
    return object;
}

}  // namespace Orvik::Common::TransformExtension
