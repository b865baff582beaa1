#pragma once

#include <deque>
#include <map>

#include "engine/math/Bounds.h"
#include "engine/render/gl/Texture.h"

namespace Engine {

class Sprite;

/// Holds the pictures that have been drawn, each at the few sizes at which it was needed.
class SpriteAtlas {
public:
    struct Region {
        Texture* page = nullptr;
        Box2 uv;
    };

    static SpriteAtlas& Get();

    /// The sprite with enough texels for that many pixels, rasterised now if need be.
    const Region& Find(const Sprite& sprite, Vec2 pixels);

    int RegionCount() const { return static_cast<int>(m_Regions.size()); }

private:
    /// A row of a page, for pictures of one height.
    struct Shelf {
        Texture* page;
        Vec2i next;
        int height;
    };

    Region Add(Bitmap bitmap);
    Shelf& ShelfFor(Vec2i size);

    /// By the picture's source and its longer side.
    std::map<std::pair<std::string, int>, Region> m_Regions;
    std::deque<Texture> m_Pages;
    std::vector<Shelf> m_Shelves;

    /// Of the newest page.
    int m_RowsUsed = 0;
};

}  // namespace Engine
