#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/gl/GlObject.h"

namespace Engine {

/// One member of a vertex or instance record. `Bytes` arrive in the shader as 0..1.
struct Attribute {
    enum class Type { Floats, Bytes };
    Type type;
    int count;
    size_t offset;
};

/// The members of a record, in the order of their shader locations.
struct VertexLayout {
    size_t stride = 0;
    std::vector<Attribute> attributes;
};

/// Vertex, index and instance buffers. Everything but construction needs an open window.
class Geometry {
public:
    /// Instance attributes take the locations after the vertex's.
    explicit Geometry(VertexLayout vertex, VertexLayout instance = {});

    /// True until vertices have been set in the current context.
    bool IsEmpty();

    template <class Vertex>
    void SetVertices(const std::vector<Vertex>& vertices) {
        SetVertices(std::as_bytes(std::span(vertices)));
    }
    void SetVertices(std::span<const std::byte> vertices);
    void SetIndices(std::span<const uint32_t> indices);
    void SetInstances(std::span<const std::byte> instances);

    // Replace what follows the first `unchanged` of the last vertices or indices set, which stay as they were.
    void UpdateVertices(std::span<const std::byte> vertices, size_t unchangedBytes);
    void UpdateIndices(std::span<const uint32_t> indices, size_t unchanged);

    /// Draws `count` indices from `first` on.
    void DrawTriangles(size_t first, size_t count, size_t instances = 1);
    /// Draws the vertices in pairs, without indices.
    void DrawLines(size_t vertexCount);

private:
    void Bind();

    VertexLayout m_VertexLayout;
    VertexLayout m_InstanceLayout;
    GlObject m_Array{GlObject::Kind::VertexArray};
    GlObject m_Vertices{GlObject::Kind::Buffer};
    GlObject m_Indices{GlObject::Kind::Buffer};
    GlObject m_Instances{GlObject::Kind::Buffer};
    bool m_HasVertices = false;
    /// The room in the buffers, in bytes.
    size_t m_VertexRoom = 0, m_IndexRoom = 0;
};

/// Covers the viewport with one triangle, for shaders that include "Screen".
void DrawScreenTriangle();

}  // namespace Engine
