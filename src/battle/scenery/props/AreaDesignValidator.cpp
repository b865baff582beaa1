/*
 * Disables the mesh renderer on its object at the start, if there is one.
 */
#include "battle/scenery/props/AreaDesignValidator.h"

#include "engine/render/mesh/MeshRenderer.h"

namespace BW {

REGISTER_COMPONENT(AreaDesignValidator);

void AreaDesignValidator::OnStart() {
    if (const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>()) renderer->SetEnabled(false);
}

}  // namespace BW
