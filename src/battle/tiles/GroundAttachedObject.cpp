/*
 * Keeps a decoration's shadows in step with the battle shadow setting. It subscribes at the start,
 * applies the value already in force, and follows each change until it is destroyed.
 */
#include "battle/tiles/GroundAttachedObject.h"

#include "data/settings/GameSettings.h"
#include "engine/render/mesh/MeshRenderer.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(GroundAttachedObject);

void GroundAttachedObject::Describe(Fields<GroundAttachedObject>& fields) {
    fields.Add("center", &GroundAttachedObject::center);
}

void GroundAttachedObject::OnValidate() {
    if (!center) center = SceneObject::Create("Center", Owner());
}

void GroundAttachedObject::OnStart() {
    GameSettings::Graphic().battleShadow.onUpdated.Add(this, &GroundAttachedObject::ApplyShadowSetting);
    ApplyShadowSetting();
}

void GroundAttachedObject::OnDestroy() {
    // The subscription is tied to this object, so it must end here, or a later change would call a
    // component that is gone.
    GameSettings::Graphic().battleShadow.onUpdated.RemoveAll(this);
}

void GroundAttachedObject::ApplyShadowSetting() {
    const bool on = GameSettings::Graphic().battleShadow.Value();
    // The renderers are looked up at each change, so parts added since the last one are included.
    for (const Ref<MeshRenderer>& renderer : Owner().GetComponentsInChildren<MeshRenderer>()) {
        renderer->SetCastsShadows(on);
        renderer->SetReceivesShadows(on);
    }
}

}  // namespace BW::GamePlay
