/*
 * Joins many small meshes in one vertex and index buffer and draws them at once. A frame calls
 * Begin, then Add for its members in order, then Draw. Add counts how many members from the start
 * match the last frame's; Draw cuts the arrays back to that point, copies the rest and uploads
 * only that tail.
 */
#include "engine/render/passes/MergedMeshes.h"

namespace Engine {

MergedMeshes::MergedMeshes()
    : m_Geometry({sizeof(Vertex),
                  {{Attribute::Type::Floats, 3, offsetof(Vertex, vertex.position)},
                   {Attribute::Type::Floats, 3, offsetof(Vertex, vertex.normal)},
                   {Attribute::Type::Bytes, 4, offsetof(Vertex, vertex.color)},
                   {Attribute::Type::Bytes, 2, offsetof(Vertex, vertex.joint)},
                   {Attribute::Type::Floats, 1, offsetof(Vertex, record)}}}) {}

void MergedMeshes::Begin() {
    m_Count = 0;
    m_Kept = 0;
}

void MergedMeshes::Add(const Mesh& mesh, float record) {
    if (m_Kept == m_Count && m_Count < m_Members.size()) {
        const Member& kept = m_Members[m_Count];
        // An equal address is not enough, so the serial must match too.
        if (kept.mesh == &mesh && kept.serial == mesh.Serial() && kept.record == record) {
            ++m_Kept;
            ++m_Count;
            return;
        }
    }
    // The copies of the last frame are good up to the first difference.
    m_Members.resize(m_Count);
    m_Members.push_back({&mesh, mesh.Serial(), record, 0, 0});
    ++m_Count;
}

void MergedMeshes::Draw() {
    m_Members.resize(m_Count);
    // A new context has none of the copies.
    if (m_Geometry.IsEmpty()) m_Kept = 0;
    // With a first member of 100 vertices kept and a new second one, copying starts at vertex 100,
    // and the new member's indices are raised by 100. When members were only dropped from the end,
    // nothing is uploaded and fewer indices are drawn.
    const size_t vertexStart = m_Kept > 0 ? m_Members[m_Kept - 1].vertexEnd : 0;
    const size_t indexStart = m_Kept > 0 ? m_Members[m_Kept - 1].indexEnd : 0;
    m_Vertices.resize(vertexStart);
    m_Indices.resize(indexStart);

    for (size_t i = m_Kept; i < m_Count; ++i) {
        Member& member = m_Members[i];
        const auto first = uint32_t(m_Vertices.size());
        for (const Mesh::Vertex& vertex : member.mesh->Vertices()) m_Vertices.push_back({vertex, member.record});
        for (const uint32_t index : member.mesh->Indices()) m_Indices.push_back(first + index);
        member.vertexEnd = m_Vertices.size();
        member.indexEnd = m_Indices.size();
    }
    m_Copied = m_Vertices.size() - vertexStart;
    if (m_Kept < m_Count) {
        m_Geometry.UpdateVertices(std::as_bytes(std::span(m_Vertices)), vertexStart * sizeof(Vertex));
        m_Geometry.UpdateIndices(m_Indices, indexStart);
    }
    m_Kept = m_Count;
    m_Geometry.DrawTriangles(0, m_Indices.size());
}

}  // namespace Engine
