/*
 * Keeps pixels in memory and sends them to GL when the texture is bound. `Write` copies in a
 * rectangle and widens a single range of stale rows; `Bind` makes the GL texture if the context
 * lacks it, then uploads that range. As the pixels stay in memory, a new context gets all of them
 * again. An end of zero means that no row is stale.
 */
#include "engine/render/gl/Texture.h"

#include <GLES3/gl3.h>

#include <bit>

namespace Engine {
namespace {

struct FormatInfo {
    GLenum storage, channels, type;
    size_t bytes;
};

const FormatInfo& InfoOf(Texture::Format format) {
    // The entries follow the order of `Texture::Format`, whose value is the index.
    static constexpr FormatInfo kFormats[] = {{GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, 4},
                                              {GL_R8, GL_RED, GL_UNSIGNED_BYTE, 1},
                                              {GL_RGBA32F, GL_RGBA, GL_FLOAT, 16},
                                              {GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, 2}};
    return kFormats[int(format)];
}

}  // namespace

Texture::Texture() : m_Bytes(4, std::byte{255}) {}

// A side below 1 is raised to 1, so there is a texel to allocate.
Texture::Texture(Vec2i size, Format format, Filter filter)
    : m_Size(glm::max(size, 1)), m_Format(format), m_Filter(filter) {}

Texture::Texture(const Bitmap& bitmap, Filter filter) : Texture({bitmap.width, bitmap.height}, Format::Rgba, filter) {
    Write({}, {bitmap.width, bitmap.height}, bitmap.pixels.data());
}

void Texture::Read(const Reader& reader) {
    reader.AllowOnly({"swatches"});
    std::vector<PackedColor> row;
    for (const Color& color : reader.Member("swatches").As<List<Color>>()) row.push_back(PackedColor::From(color));
    if (row.empty()) reader.Fail("needs at least one swatch");

    // The size comes first, as `Write` checks the rectangle against it.
    m_Size = {int(row.size()), 1};
    Write({}, m_Size, row.data());
}

void Texture::Write(Vec2i corner, Vec2i size, const void* pixels) {
    if (size.x <= 0 || size.y <= 0) return;
    if (glm::any(glm::lessThan(corner, Vec2i()) || glm::greaterThan(corner + size, m_Size))) {
        throw std::out_of_range("The rectangle lies outside the texture");
    }
    const size_t texel = InfoOf(m_Format).bytes;
    // The first write makes room for the whole picture, zero outside the rectangle.
    m_Bytes.resize(texel * m_Size.x * m_Size.y);
    for (int y = 0; y < size.y; ++y) {
        // In an RGBA texture 10 wide, corner (3, 2) starts at byte 4 * (2 * 10 + 3) = 92.
        std::memcpy(&m_Bytes[texel * (size_t(corner.y + y) * m_Size.x + corner.x)],
                    static_cast<const std::byte*>(pixels) + texel * y * size.x, texel * size.x);
    }
    // Writes to rows 2 and 3 and then to row 7 give the range 2 up to 8, so the rows between are
    // sent too.
    m_FirstStaleRow = m_EndOfStaleRows > 0 ? std::min(m_FirstStaleRow, corner.y) : corner.y;
    m_EndOfStaleRows = std::max(m_EndOfStaleRows, corner.y + size.y);
}

unsigned Texture::Bind(int unit) {
    const bool isNew = m_Object.Create();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, m_Object.Name());
    if (isNew) {
        Allocate();
        m_FirstStaleRow = 0;
        // With nothing written there is nothing to upload, as for a texture that is only drawn
        // into.
        m_EndOfStaleRows = m_Bytes.empty() ? 0 : m_Size.y;
    }
    if (m_EndOfStaleRows > 0) Upload();
    return m_Object.Name();
}

void Texture::Allocate() const {
    const bool mipmapped = m_Filter == Filter::Mipmapped;
    // A longer side of 256 gives 9 levels, down to 1 by 1.
    const int levels = mipmapped ? int(std::bit_width(unsigned(std::max(m_Size.x, m_Size.y)))) : 1;
    glTexStorage2D(GL_TEXTURE_2D, levels, InfoOf(m_Format).storage, m_Size.x, m_Size.y);

    const GLint filter = m_Filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (m_Format == Format::Depth) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

void Texture::Upload() {
    const FormatInfo& info = InfoOf(m_Format);
    // Rows are packed: 3 `Red` texels take 3 bytes, where GL's default alignment would expect 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, m_FirstStaleRow, m_Size.x, m_EndOfStaleRows - m_FirstStaleRow, info.channels,
                    info.type, &m_Bytes[info.bytes * m_FirstStaleRow * m_Size.x]);
    if (m_Filter == Filter::Mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
    m_EndOfStaleRows = 0;
}

}  // namespace Engine
