#pragma once

#include <span>

#include "engine/render/gl/Bitmap.h"
#include "engine/render/gl/GlObject.h"

namespace Engine {

/// A picture that shaders read. Its pixels stay in memory, and reach GL when it is next bound.
/// The first row lies at v = 0. Reads outside it repeat the edge.
class Texture {
public:
    enum class Format { Rgba, Red, RgbaFloat, Depth };
    enum class Filter { Linear, Mipmapped, Nearest };

    /// One white pixel.
    Texture();
    /// Blank, to be written or drawn into. A `Depth` texture is read as a shadow map.
    Texture(Vec2i size, Format format, Filter filter = Filter::Linear);
    explicit Texture(const Bitmap& bitmap, Filter filter = Filter::Linear);

    /// As content, a texture is a row of colours: {"swatches": [...]}.
    void Read(const Reader& reader);

    Vec2i Size() const { return m_Size; }

    /// What was written, row by row in the texture's format; empty until something is.
    std::span<const std::byte> Bytes() const { return m_Bytes; }
    /// Replaces a rectangle with tightly packed rows in the texture's format.
    void Write(Vec2i corner, Vec2i size, const void* pixels);

    /// Needs an open window, and gives the name that GL knows it by.
    unsigned Bind(int unit = 0);

private:
    void Allocate() const;
    void Upload();

    Vec2i m_Size{1};
    Format m_Format = Format::Rgba;
    Filter m_Filter = Filter::Linear;
    std::vector<std::byte> m_Bytes;

    /// The rows that GL has yet to see.
    int m_FirstStaleRow = 0;
    int m_EndOfStaleRows = 0;
    GlObject m_Object{GlObject::Kind::Texture};
};

}  // namespace Engine
