/*
 * Stands wall blocks where probing finds no ground, and can merge them into one object with a
 * single mesh and collider. CreateWalls has to run before CombineMeshs, which gathers the active
 * renderers below the owner. The merged object is kept in m_CombinedWalls, which ActiveWalls
 * switches and a later merge fills again.
 */
#include "battle/tiles/AreaWallsCreator.h"

#include "data/settings/GameSettings.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/scene/Templates.h"
#include "framework/util/QUtil.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(AreaWallsCreator);

void AreaWallsCreator::Describe(Fields<AreaWallsCreator>& fields) {
    fields.Add("m_AreaSize", &AreaWallsCreator::m_AreaSize);
    fields.Add("m_CubePrefab", &AreaWallsCreator::m_CubePrefab);
    fields.Add("m_LayerMask", &AreaWallsCreator::m_LayerMask);
    fields.Add("m_CombinedWalls", &AreaWallsCreator::m_CombinedWalls);
    fields.Add("m_ActiveCombineWalls", &AreaWallsCreator::m_ActiveCombineWalls);
}

void AreaWallsCreator::ActiveWalls(bool active) {
    m_ActiveCombineWalls = active;
    if (m_CombinedWalls) m_CombinedWalls->SetActive(active);
}

void AreaWallsCreator::CreateWalls() {
    // Blocks from an earlier run are switched off first, so that the rays cannot take them for
    // ground.
    for (const Ref<SceneObject>& block : m_ColumnsTransform) block->SetActive(false);
    m_Columns = ProbeColumns(BotLeft(), {m_AreaSize.x, m_AreaSize.z}, m_AreaSize.y, m_LayerMask, Ground::Absent);
    if (m_CubePrefab)
        StandBlocks(m_Columns, m_ColumnsTransform, m_CubePrefab, Owner(), [this] { return m_AreaSize.y; });
}

void AreaWallsCreator::CombineMeshs() {
    if (!m_CombinedWalls) {
        m_CombinedWalls = SceneObject::Create(Name() + "_Combined", Owner());
        // The merged walls take the prefab's layer and tag, to be treated as the single blocks
        // are. The first merge therefore needs m_CubePrefab.
        m_CombinedWalls->SetLayer(m_CubePrefab->Layer());
        m_CombinedWalls->SetTag(m_CubePrefab->Tag());
    }

    List<Ref<SceneObject>> blocks;
    for (const Ref<MeshRenderer>& renderer : Owner().GetComponentsInChildren<MeshRenderer>(Inactive::Skip)) {
        // An earlier merged mesh hangs below the owner as well, and would otherwise be merged into
        // itself.
        if (m_CombinedWalls != &renderer->Owner()) blocks.push_back(renderer->Owner());
    }
    QUtil::CombineMeshs(blocks, nullptr, m_CombinedWalls, false);

    const Mesh& mesh = *m_CombinedWalls->GetComponent<MeshRenderer>()->SharedMesh();
    List<Vec3> positions;
    // The indices refer to vertices by place, so the positions keep their order and none is left
    // out.
    for (const Mesh::Vertex& vertex : mesh.Vertices()) positions.push_back(vertex.position);

    const Ref<MeshCollider> collider = m_CombinedWalls->GetOrAddComponent<MeshCollider>();
    collider->SetMesh(positions, mesh.Indices());
    collider->SetMaterial(GameSettings::PhysicalMatObstacle());
    m_CombinedWalls->SetActive(true);
}

void AreaWallsCreator::DestroyWalls() {
    // Only the single blocks go; the merged object stays.
    for (const Ref<SceneObject>& block : m_ColumnsTransform) block->Destroy();
    m_ColumnsTransform.clear();
    m_Columns.clear();
}

void AreaWallsCreator::DestroyMesh() {
    if (!m_CombinedWalls) return;
    // Takes away the renderer alone, so the object and its collider still block the way.
    if (const auto renderer = m_CombinedWalls->GetComponent<MeshRenderer>()) renderer->DestroyComponentImmediately();
}

void AreaWallsCreator::DestroyCombinedWalls() {
    if (m_CombinedWalls) m_CombinedWalls->DestroyImmediately();
}

}  // namespace BW::GamePlay
