/*
 * Ties a GL name to the window context it was made in, so that `Create` can tell a usable name
 * from one that went with a closed window.
 */
#include "engine/render/gl/GlObject.h"

#include <GLES3/gl3.h>

#include <stdexcept>

#include "engine/platform/Window.h"

namespace Engine {

bool GlObject::Create() {
    const int context = Window::ContextId();
    if (context == 0) throw std::logic_error("Drawing needs an open window");
    // A name from an earlier context fails this test and is overwritten, not deleted: in the new
    // context its number may belong to another object.
    if (m_Context == context) return false;

    m_Context = context;
    switch (m_Kind) {
        case Kind::Buffer: glGenBuffers(1, &m_Name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &m_Name); break;
        case Kind::Texture: glGenTextures(1, &m_Name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &m_Name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &m_Name); break;
        case Kind::Program: m_Name = glCreateProgram(); break;
    }
    return true;
}

void GlObject::Release() {
    // The objects of a closed context went with it.
    if (m_Context != 0 && m_Context == Window::ContextId()) {
        switch (m_Kind) {
            case Kind::Buffer: glDeleteBuffers(1, &m_Name); break;
            case Kind::VertexArray: glDeleteVertexArrays(1, &m_Name); break;
            case Kind::Texture: glDeleteTextures(1, &m_Name); break;
            case Kind::Framebuffer: glDeleteFramebuffers(1, &m_Name); break;
            case Kind::Renderbuffer: glDeleteRenderbuffers(1, &m_Name); break;
            case Kind::Program: glDeleteProgram(m_Name); break;
        }
    }
    // Zeroing both makes a second `Release` do nothing and lets `Create` start afresh.
    m_Name = 0;
    m_Context = 0;
}

}  // namespace Engine
