#pragma once

#include "engine/render/mesh/MeshRenderer.h"
#include "framework/Namespaces.h"

namespace BW {

/// Draws one of several meshes, by the theme the arena is painted in: a tree here, a crystal there.
class ThemedMesh : public MeshRenderer {
public:
    static void Describe(Fields<ThemedMesh>& fields);

private:
    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;

    void TakeMesh();

    /// One for each theme.
    List<Asset<Mesh>> m_Meshes;
};

}  // namespace BW
