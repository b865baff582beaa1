/*
 * Keeps one merged list for each mix of material, shadow and fog choice; the first request in a
 * frame restarts its list, and EndFrame drops the lists that went unrequested since the last one.
 */
#include "engine/render/passes/KeptMeshes.h"

namespace Engine {

MergedMeshes& KeptMeshes::Lit(const Material* material, bool receivesShadows, bool clearOfFog) {
    Look& look = m_Lit[{material, receivesShadows, clearOfFog}];
    if (!look.isUsed) look.meshes.Begin();
    look.isUsed = true;
    return look.meshes;
}

void KeptMeshes::EndFrame() {
    std::erase_if(m_Lit, [](const auto& entry) { return !entry.second.isUsed; });
    for (auto& [key, look] : m_Lit) look.isUsed = false;
}

size_t KeptMeshes::CopiedVertices() const {
    size_t copied = m_Casters.CopiedVertices();
    for (const auto& [key, look] : m_Lit) copied += look.meshes.CopiedVertices();
    return copied;
}

}  // namespace Engine
