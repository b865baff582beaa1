#include "engine/render/gl/Geometry.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/Gpu.h"

namespace Engine {
namespace {

void Describe(const VertexLayout& layout, GlObject& buffer, GLuint location, GLuint divisor) {
    buffer.Create();
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Name());
    for (const Attribute& attribute : layout.attributes) {
        const bool bytes = attribute.type == Attribute::Type::Bytes;
        glEnableVertexAttribArray(location);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset in a buffer as a pointer.
        const void* offset = reinterpret_cast<const void*>(attribute.offset);
        glVertexAttribPointer(location, attribute.count, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes,
                              GLsizei(layout.stride), offset);
        glVertexAttribDivisor(location++, divisor);
    }
}

void Fill(GLenum target, const GlObject& buffer, std::span<const std::byte> data) {
    glBindBuffer(target, buffer.Name());
    glBufferData(target, GLsizeiptr(data.size()), data.data(), GL_DYNAMIC_DRAW);
}

void Count(size_t triangles) {
    ++Gpu::Counters().draws;
    Gpu::Counters().triangles += int(triangles);
}

}  // namespace

Geometry::Geometry(VertexLayout vertex, VertexLayout instance)
    : m_VertexLayout(std::move(vertex)), m_InstanceLayout(std::move(instance)) {}

bool Geometry::IsEmpty() {
    Bind();
    return !m_HasVertices;
}

void Geometry::SetVertices(std::span<const std::byte> vertices) {
    Bind();
    Fill(GL_ARRAY_BUFFER, m_Vertices, vertices);
    m_HasVertices = true;
}

void Geometry::SetIndices(std::span<const uint32_t> indices) {
    Bind();
    Fill(GL_ELEMENT_ARRAY_BUFFER, m_Indices, std::as_bytes(indices));
}

void Geometry::SetInstances(std::span<const std::byte> instances) {
    Bind();
    Fill(GL_ARRAY_BUFFER, m_Instances, instances);
}

void Geometry::DrawTriangles(size_t first, size_t count, size_t instances) {
    if (count == 0) return;
    Bind();
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset in a buffer as a pointer.
    const void* offset = reinterpret_cast<const void*>(first * sizeof(uint32_t));
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT, offset, GLsizei(instances));
    Count(count / 3 * instances);
}

void Geometry::DrawLines(size_t vertexCount) {
    Bind();
    glDrawArrays(GL_LINES, 0, GLsizei(vertexCount));
    Count(0);
}

void Geometry::Bind() {
    const bool isNew = m_Array.Create();
    glBindVertexArray(m_Array.Name());
    if (!isNew) return;

    m_HasVertices = false;
    m_Indices.Create();
    Describe(m_VertexLayout, m_Vertices, 0, 0);
    Describe(m_InstanceLayout, m_Instances, GLuint(m_VertexLayout.attributes.size()), 1);
}

void DrawScreenTriangle() {
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    Count(1);
}

}  // namespace Engine
