#pragma once

#include "engine/render/gl/Geometry.h"
#include "engine/render/mesh/Mesh.h"

namespace Engine {

/// Small meshes copied into one draw, kept from frame to frame. Each frame lists its members again, and only those
/// from the first that differs from the last frame's on are copied, so a still scene copies nothing. What moves needs
/// no copy, as the vertices stay in the mesh's own space and the joints place them.
class MergedMeshes {
public:
    MergedMeshes();

    /// Starts the frame's list.
    void Begin();

    /// A member: a mesh, and where its instance's record begins among the joints.
    void Add(const Mesh& mesh, float record);

    bool IsEmpty() const { return m_Count == 0; }

    /// Copies what changed, then draws all the members.
    void Draw();

    /// The vertices copied by the last Draw.
    size_t CopiedVertices() const { return m_Copied; }

private:
    /// A mesh's vertex, and where its instance's record begins.
    struct Vertex {
        Mesh::Vertex vertex;
        float record;
    };

    struct Member {
        const Mesh* mesh;
        uint64_t serial;
        float record;
        /// Where its copy ends.
        size_t vertexEnd, indexEnd;
    };

    Geometry m_Geometry;
    std::vector<Member> m_Members;
    std::vector<Vertex> m_Vertices;
    std::vector<uint32_t> m_Indices;

    /// How many members this frame has listed, and how many of the first of them are copied already.
    size_t m_Count = 0;
    size_t m_Kept = 0;
    size_t m_Copied = 0;
};

}  // namespace Engine
