#pragma once

#include <map>
#include <tuple>

#include "engine/render/passes/MergedMeshes.h"
#include "engine/render/passes/ShadowMaps.h"

namespace Engine {

class Material;

/// The merged meshes and the shadow maps of one camera's pictures, kept from frame to frame.
class KeptMeshes {
public:
    /// All that casts a shadow.
    MergedMeshes& Casters() { return m_Casters; }
    ShadowMaps& Shadows() { return m_Shadows; }

    /// The small meshes of one look. The first call in a frame begins its list.
    MergedMeshes& Lit(const Material* material, bool receivesShadows, bool clearOfFog);

    /// Ends a frame, and forgets the looks that it did not ask for.
    void EndFrame();

    /// How many vertices the last frame copied.
    size_t CopiedVertices() const;

private:
    struct Look {
        MergedMeshes meshes;
        bool isUsed = false;
    };

    MergedMeshes m_Casters;
    ShadowMaps m_Shadows;
    std::map<std::tuple<const Material*, bool, bool>, Look> m_Lit;
};

}  // namespace Engine
