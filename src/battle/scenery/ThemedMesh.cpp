#include "battle/scenery/ThemedMesh.h"

#include "battle/scenery/ThemeSetting.h"

namespace BW {

REGISTER_COMPONENT(ThemedMesh);

void ThemedMesh::Describe(Fields<ThemedMesh>& fields) {
    fields.Base<MeshRenderer>();
    fields.Add("meshes", &ThemedMesh::m_Meshes);
}

void ThemedMesh::OnValidate() {
    if (m_Meshes.Count() != kMapThemeCount) throw ContentError("needs one mesh for each theme");
}

void ThemedMesh::OnEnable() {
    TakeMesh();
    // The special modes repaint the arena between areas, under what still stands in it.
    ThemeSetting::OnPainted().Add(this, &ThemedMesh::TakeMesh);
    MeshRenderer::OnEnable();
}

void ThemedMesh::OnDisable() {
    ThemeSetting::OnPainted().Remove(this, &ThemedMesh::TakeMesh);
    MeshRenderer::OnDisable();
}

void ThemedMesh::TakeMesh() {
    SetSharedMesh(m_Meshes[static_cast<int>(ThemeSetting::PaintedTheme())]);
}

}  // namespace BW
