#pragma once

#include "engine/render/gl/Texture.h"

namespace Engine {

/// A texture that can be drawn into. It then holds premultiplied colour with its bottom row at v = 0.
class RenderTarget : public Texture {
public:
    explicit RenderTarget(Vec2i size, Format format = Format::Rgba)
        : Texture(size, format), m_IsDepth(format == Format::Depth) {}

    /// Sends what follows to the whole of it. It starts out clear.
    void Begin();

    Bitmap Capture();

private:
    bool m_IsDepth;
    GlObject m_Framebuffer{GlObject::Kind::Framebuffer};
};

/// Colour and 24-bit depth with several samples a pixel, which is what smooths edges. Shaders cannot read it.
class MultisampleTarget {
public:
    /// With one sample a pixel, its colour is drawn straight into `single`, which then needs no resolving.
    MultisampleTarget(Vec2i size, int samples, RenderTarget* single = nullptr)
        : m_Size(size), m_Samples(samples), m_Single(samples > 1 ? nullptr : single) {}

    int Samples() const { return m_Samples; }
    void Begin();

    /// Averages the samples into a target of the same size.
    void ResolveInto(RenderTarget& target);

private:
    void Attach(GlObject& buffer, unsigned format, unsigned attachment) const;

    Vec2i m_Size;
    int m_Samples;
    RenderTarget* m_Single;
    GlObject m_Framebuffer{GlObject::Kind::Framebuffer};
    GlObject m_Color{GlObject::Kind::Renderbuffer};
    GlObject m_Depth{GlObject::Kind::Renderbuffer};
};

}  // namespace Engine
