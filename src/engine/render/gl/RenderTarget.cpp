/*
 * Points drawing at a texture or at multisampled buffers, and resolves the second into the first.
 * Both `Begin`s bind on each call but attach storage only when the framebuffer is new to the
 * context, so later calls keep what was drawn.
 */
#include "engine/render/gl/RenderTarget.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/Gpu.h"

namespace Engine {

void RenderTarget::Begin() {
    const bool isNew = m_Framebuffer.Create();
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer.Name());
    glViewport(0, 0, Size().x, Size().y);
    if (!isNew) return;

    const GLenum attachment = m_IsDepth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0;
    // `Bind` allocates the texture's storage as well as giving its name, so the framebuffer has
    // something to clear.
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, Bind(), 0);
    Gpu::Clear(Color::Clear());
}

Bitmap RenderTarget::Capture() {
    Begin();
    return Gpu::ReadPixels(Size().x, Size().y);
}

void MultisampleTarget::Begin() {
    const bool isNew = m_Framebuffer.Create();
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer.Name());
    glViewport(0, 0, m_Size.x, m_Size.y);
    if (!isNew) return;

    if (m_Single) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Single->Bind(), 0);
    } else {
        Attach(m_Color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }
    Attach(m_Depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void MultisampleTarget::ResolveInto(RenderTarget& target) {
    // The colour is already in the target's texture, so only depth is dropped. This framebuffer
    // stays bound, not the target's own.
    if (&target == m_Single) {
        const GLenum depth = GL_DEPTH_ATTACHMENT;
        glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer.Name());
        glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, &depth);
        return;
    }
    // `Begin` binds the target for reading and drawing alike, so the read side must be switched
    // back after it.
    target.Begin();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Framebuffer.Name());
    glBlitFramebuffer(0, 0, m_Size.x, m_Size.y, 0, 0, m_Size.x, m_Size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);

    // Spares a phone from writing the samples back to memory.
    const GLenum attachments[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
    glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, 2, attachments);
}

void MultisampleTarget::Attach(GlObject& buffer, unsigned format, unsigned attachment) const {
    buffer.Create();
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    // Zero asks GL for a plain buffer with one sample.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, m_Samples > 1 ? m_Samples : 0, format, m_Size.x, m_Size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

}  // namespace Engine
