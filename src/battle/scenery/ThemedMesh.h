#pragma once

#include "engine/render/mesh/MeshRenderer.h"
#include "framework/Namespaces.h"

namespace BW {

/// Draws one of several meshes, by the theme the arena is painted in when it appears: a tree here, a crystal there.
class ThemedMesh : public MeshRenderer {
public:
    static void Describe(Fields<ThemedMesh>& fields);

private:
    void OnValidate() override;
    void OnEnable() override;

    /// One for each theme.
    List<Asset<Mesh>> m_Meshes;
};

}  // namespace BW
