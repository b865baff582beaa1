/*
 * Packs pictures row by row into large textures and remembers where each one lies. Find returns a
 * stored region if it has one; otherwise it hands the picture's pixels to Add, which gets a row
 * from ShelfFor, writes the texels and works out the uv. Regions are never removed, so the pages
 * only grow in number.
 */
#include "engine/canvas/paint/SpriteAtlas.h"

#include "engine/canvas/Sprite.h"

namespace Engine {

namespace {

constexpr int kPageSize = 1024;

/// Close enough together that plain filtering stays smooth when a picture shrinks from one towards the next.
constexpr int kSides[] = {16, 24, 32, 48, 64, 96, 128, 192, 256, 384, 512, 768, 1024};

// Rounds up to a listed side: 50 pixels gives 64. The search leaves out the last side, so whatever
// lies above 768 gives 1024.
int SideFor(float pixels) {
    return *std::lower_bound(std::begin(kSides), std::end(kSides) - 1, Math::CeilToInt(pixels));
}

void Premultiply(Bitmap& bitmap) {
    for (PackedColor& pixel : bitmap.pixels) {
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<uint8_t>(*channel * pixel.a / 255);
    }
}

}  // namespace

SpriteAtlas& SpriteAtlas::Get() {
    return PerRun<SpriteAtlas>();
}

const SpriteAtlas::Region& SpriteAtlas::Find(const Sprite& sprite, Vec2 pixels) {
    const bool isVector = !sprite.m_VectorFile.empty();
    // A picture without a vector file has just one size, so its instance id takes the side's place
    // in the key.
    const int side = isVector ? SideFor(std::max(pixels.x, pixels.y)) : sprite.InstanceId();
    const auto key = std::pair(sprite.m_VectorFile, side);
    if (const auto found = m_Regions.find(key); found != m_Regions.end()) return found->second;

    const Vec2 size = sprite.Size() * (static_cast<float>(side) / std::max(sprite.Size().x, sprite.Size().y));
    // The right side runs first, so a rasterising that throws leaves no empty region under the
    // key.
    return m_Regions[key] = Add(isVector ? sprite.Rasterise(glm::max(glm::round(size), 1.0f)) : sprite.m_Pixels);
}

SpriteAtlas::Region SpriteAtlas::Add(Bitmap bitmap) {
    const Vec2i size(bitmap.width, bitmap.height);
    Shelf& shelf = ShelfFor(size);
    const Vec2 corner = shelf.next;
    Premultiply(bitmap);
    shelf.page->Write(shelf.next, size, bitmap.pixels.data());
    shelf.next.x += size.x;

    // From the middle of one edge texel to that of the other, so that no neighbour bleeds in. The top row comes first.
    const Vec2 low = (corner + 0.5f) / Vec2(shelf.page->Size());
    const Vec2 high = (corner + Vec2(size) - 0.5f) / Vec2(shelf.page->Size());
    return {shelf.page, {{low.x, high.y}, {high.x, low.y}}};
}

SpriteAtlas::Shelf& SpriteAtlas::ShelfFor(Vec2i size) {
    for (Shelf& shelf : m_Shelves) {
        if (shelf.height == size.y && shelf.next.x + size.x <= shelf.page->Size().x) return shelf;
    }
    if (m_Pages.empty() || m_RowsUsed + size.y > m_Pages.back().Size().y || size.x > m_Pages.back().Size().x) {
        // A deque keeps its elements in place as it grows at the end, so the page pointers in
        // shelves and regions stay valid.
        m_Pages.emplace_back(glm::max(size, kPageSize), Texture::Format::Rgba);
        m_RowsUsed = 0;
    }
    m_Shelves.push_back({&m_Pages.back(), {0, m_RowsUsed}, size.y});
    m_RowsUsed += size.y;
    return m_Shelves.back();
}

}  // namespace Engine
