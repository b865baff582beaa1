/*
 * Turns each target towards the object that carries this component, every frame, and so belongs on
 * the camera.
 */
#include "battle/scenery/decor/LookAtCamera.h"

#include "engine/render/Quality.h"
#include "framework/scene/TransformExtension.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(LookAtCamera);

void LookAtCamera::Describe(Fields<LookAtCamera>& fields) {
    fields.Add("targets", &LookAtCamera::targets);
}

// This changes the current quality settings, not just the cut-outs, and nothing here puts the old
// value back.
void LookAtCamera::OnStart() {
    // The cut-outs' shadows show their edges up close.
    Quality::Current().shadowResolution = ShadowResolution::VeryHigh;
}

void LookAtCamera::OnUpdate() {
    for (const Ref<SceneObject>& target : targets) {
        // Flattening drops the height difference, so a camera high above does not tilt the
        // cut-outs backwards.
        if (target)
            TransformExtension::LookAtDirection(target,
                                                Math::Normalized(Math::Flat(Owner().Position() - target->Position())));
    }
}

}  // namespace BW::GamePlay
