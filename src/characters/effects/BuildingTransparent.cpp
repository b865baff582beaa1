/*
 * Swaps the shared material of all listed renderers, and puts the one remembered at the start back
 * afterwards.
 */
#include "characters/effects/BuildingTransparent.h"

#include "engine/render/mesh/MeshRenderer.h"

namespace BW {

REGISTER_COMPONENT(BuildingTransparent);

void BuildingTransparent::Describe(Fields<BuildingTransparent>& fields) {
    fields.Add("meshRenderers", &BuildingTransparent::meshRenderers);
    fields.Add("transparentMat", &BuildingTransparent::transparentMat);
}

void BuildingTransparent::OnStart() {
    // One material is kept for the whole list, so the renderers are expected to share it.
    if (!meshRenderers.empty()) defaultMat = meshRenderers.back()->SharedMaterial();
}

void BuildingTransparent::SetTransparent(bool transparent) {
    for (const Ref<MeshRenderer>& renderer : meshRenderers) {
        renderer->SetSharedMaterial(transparent ? transparentMat : defaultMat);
    }
}

}  // namespace BW
