#pragma once

#include "engine/render/Material.h"
#include "framework/Namespaces.h"

namespace Engine {
class MeshRenderer;
}

namespace BW {

/// Lets scenery turn see-through while it hides the hero.
class BuildingTransparent : public Component {
public:
    static void Describe(Fields<BuildingTransparent>& fields);

    void SetTransparent(bool transparent);

    List<Ref<MeshRenderer>> meshRenderers;
    /// That of the last renderer, at the start.
    Asset<Material> defaultMat;
    Asset<Material> transparentMat;

private:
    void OnStart() override;
};

}  // namespace BW
