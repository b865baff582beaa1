/*
 * Keeps vertices, indices and instances in GL buffers and draws from them. The GL objects are made
 * at the first Bind, not in the constructor, and each method that uploads or draws binds first.
 * Whenever Bind has to create the vertex array, it also forgets what the buffers held, so callers
 * can ask IsEmpty whether to upload again.
 */
#include "engine/render/gl/Geometry.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/Gpu.h"

namespace Engine {
namespace {

void Describe(const VertexLayout& layout, GlObject& buffer, GLuint location, GLuint divisor) {
    buffer.Create();
    // Must be bound before the attributes are described, since glVertexAttribPointer records the
    // buffer bound at that moment.
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Name());
    for (const Attribute& attribute : layout.attributes) {
        const bool bytes = attribute.type == Attribute::Type::Bytes;
        glEnableVertexAttribArray(location);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset in a buffer as a pointer.
        const void* offset = reinterpret_cast<const void*>(attribute.offset);
        // The flag for bytes doubles as GL's normalize argument, so a byte of 255 reaches the
        // shader as 1.0, while floats pass unchanged.
        glVertexAttribPointer(location, attribute.count, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes,
                              GLsizei(layout.stride), offset);
        glVertexAttribDivisor(location++, divisor);
    }
}

size_t Fill(GLenum target, const GlObject& buffer, std::span<const std::byte> data) {
    glBindBuffer(target, buffer.Name());
    glBufferData(target, GLsizeiptr(data.size()), data.data(), GL_DYNAMIC_DRAW);
    return data.size();
}

/// Writes over the buffer from `from` on, or fills it anew with room to grow when it is too small.
size_t Update(GLenum target, const GlObject& buffer, size_t room, std::span<const std::byte> data, size_t from) {
    glBindBuffer(target, buffer.Name());
    // Growing adds half again: 100 bytes for a room of 80 allocate 150. The new storage holds none
    // of the old contents, so the unchanged part must be written too.
    if (data.size() > room) {
        room = data.size() + data.size() / 2;
        glBufferData(target, GLsizeiptr(room), nullptr, GL_DYNAMIC_DRAW);
        from = 0;
    }
    if (data.size() > from) {
        glBufferSubData(target, GLintptr(from), GLsizeiptr(data.size() - from), data.data() + from);
    }
    return room;
}

void Count(size_t triangles) {
    ++Gpu::Counters().draws;
    Gpu::Counters().triangles += int(triangles);
}

}  // namespace

Geometry::Geometry(VertexLayout vertex, VertexLayout instance)
    : m_VertexLayout(std::move(vertex)), m_InstanceLayout(std::move(instance)) {}

bool Geometry::IsEmpty() {
    // Binding comes first because it may create the array anew and reset the flag.
    Bind();
    return !m_HasVertices;
}

void Geometry::SetVertices(std::span<const std::byte> vertices) {
    Bind();
    m_VertexRoom = Fill(GL_ARRAY_BUFFER, m_Vertices, vertices);
    m_HasVertices = true;
}

void Geometry::SetIndices(std::span<const uint32_t> indices) {
    // The index buffer's binding is stored in the bound vertex array, so without this the indices
    // would attach to whichever array was bound last.
    Bind();
    m_IndexRoom = Fill(GL_ELEMENT_ARRAY_BUFFER, m_Indices, std::as_bytes(indices));
}

void Geometry::UpdateVertices(std::span<const std::byte> vertices, size_t unchangedBytes) {
    Bind();
    // A room of 0 while there are no vertices makes data of any length reallocate and be written
    // from its start.
    m_VertexRoom = Update(GL_ARRAY_BUFFER, m_Vertices, m_HasVertices ? m_VertexRoom : 0, vertices, unchangedBytes);
    m_HasVertices = true;
}

void Geometry::UpdateIndices(std::span<const uint32_t> indices, size_t unchanged) {
    Bind();
    m_IndexRoom =
        Update(GL_ELEMENT_ARRAY_BUFFER, m_Indices, m_IndexRoom, std::as_bytes(indices), unchanged * sizeof(uint32_t));
}

void Geometry::SetInstances(std::span<const std::byte> instances) {
    Bind();
    Fill(GL_ARRAY_BUFFER, m_Instances, instances);
}

// Both `first` and `count` are in indices, not triangles: a first of 6 starts 24 bytes into the
// buffer.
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
    m_VertexRoom = m_IndexRoom = 0;
    m_Indices.Create();
    Describe(m_VertexLayout, m_Vertices, 0, 0);
    // Instance attributes take the locations after the vertex ones, and their divisor of 1
    // advances them once per instance.
    Describe(m_InstanceLayout, m_Instances, GLuint(m_VertexLayout.attributes.size()), 1);
}

void DrawScreenTriangle() {
    // No attributes are supplied, so the vertex shader has to work out the three corners from the
    // vertex number.
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    Count(1);
}

}  // namespace Engine
