#pragma once

namespace Engine {

/// Owns one GL object. It is made at first use, so its holder loads and simulates with no context, and made again
/// when the window has been reopened.
class GlObject {
public:
    enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

    explicit GlObject(Kind kind) : m_Kind(kind) {}
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject() { Release(); }

    /// Makes the object when the current context lacks it. True when it is new, and so still to be filled.
    bool Create();
    void Release();
    unsigned Name() const { return m_Name; }

private:
    Kind m_Kind;
    unsigned m_Name = 0;
    int m_Context = 0;
};

}  // namespace Engine
