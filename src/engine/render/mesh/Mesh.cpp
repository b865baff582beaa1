/*
 * Builds triangle meshes from vertices, points, content or other meshes, and keeps their bounds in
 * step. `Merge` is a run of `Append`s into an empty mesh, and `Append` carries over positions,
 * normals and winding together.
 */
#include "engine/render/mesh/Mesh.h"

#include <atomic>

#include "engine/render/mesh/Part.h"

namespace Engine {
namespace {

Bounds BoundsOf(std::span<const Mesh::Vertex> vertices) {
    if (vertices.empty()) return {};
    // Starting from zero instead would pull the origin into the bounds.
    Vec3 min = vertices[0].position, max = min;
    for (const Mesh::Vertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return Bounds::FromCorners(min, max);
}

}  // namespace

uint64_t Mesh::NextSerial() {
    static std::atomic<uint64_t> next = 1;
    // Atomic, so meshes made on several threads get different numbers.
    return next++;
}

Mesh::Mesh(List<Vertex> vertices, List<uint32_t> indices)
    : m_Vertices(std::move(vertices)), m_Indices(std::move(indices)), m_Bounds(BoundsOf(m_Vertices)) {
    if (m_Indices.size() % 3 != 0) throw std::invalid_argument("A triangle needs three indices");
    for (const uint32_t index : m_Indices) {
        // A negative index given to `FromTriangles` ends here too: -1 has become 4294967295.
        if (index >= m_Vertices.size()) ThrowBadIndex(index, m_Vertices.size());
    }
}

Asset<Mesh> Mesh::Merge(const List<Piece>& pieces) {
    const Shared<Mesh> merged = MakeShared<Mesh>();
    // Each piece needs a mesh. The triangles land in the order of the pieces.
    for (const Piece& piece : pieces) merged->Append(*piece.mesh, piece.matrix);
    merged->m_Pieces = pieces;
    return merged;
}

void Mesh::Read(const Reader& reader) {
    reader.AllowOnly({"parts"});
    *this = Part::BuildAll(reader.Member("parts"), 0);
}

Asset<Mesh> Mesh::FromTriangles(const List<Vec3>& points, const List<int>& indices) {
    List<Vertex> vertices;
    for (const Vec3& point : points) vertices.push_back({point, Math::kUp});
    return MakeShared<Mesh>(std::move(vertices), List<uint32_t>(indices.begin(), indices.end()));
}

void Mesh::Append(const Mesh& other, const Mat4& matrix) {
    if (other.m_Vertices.empty()) return;
    m_Serial = NextSerial();
    const Vec3 x(matrix[0]), y(matrix[1]), z(matrix[2]);
    // A negative determinant mirrors, as a scale of (-1, 1, 1) does. That would turn the winding
    // inside out, so corners 1 and 2 swap below: triangle 4, 5, 6 added after 10 vertices becomes
    // 14, 16, 15. The cofactors change sign with the determinant, hence the factor of -1.
    const bool mirrors = glm::dot(glm::cross(x, y), z) < 0;
    // The cofactors turn normals as the inverse transpose does, and survive a scale of zero.
    const glm::mat3 turn = glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)) * (mirrors ? -1.0f : 1.0f);

    const auto first = uint32_t(m_Vertices.size());
    for (Vertex vertex : other.m_Vertices) {
        vertex.position = matrix * Vec4(vertex.position, 1);
        vertex.normal = Math::Normalized(turn * vertex.normal);
        m_Vertices.push_back(vertex);
    }
    for (int i = 0; i < other.m_Indices.Count(); i += 3) {
        for (const int corner : {0, mirrors ? 2 : 1, mirrors ? 1 : 2}) {
            m_Indices.push_back(first + other.m_Indices[i + corner]);
        }
    }

    const Bounds added = BoundsOf(std::span(m_Vertices).subspan(first));
    // The default bounds of an empty mesh enclose none of its vertices, so they are replaced and
    // not widened.
    if (first == 0) m_Bounds = added;
    m_Bounds.Include(added);
}

}  // namespace Engine
