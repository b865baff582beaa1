#pragma once

#include <optional>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/render/gl/Texture.h"

namespace Engine {

/// Pictures of many sizes in one texture, so that the graphics that show any of them still draw together. A picture
/// left unused for a while is let go, and its room goes to another.
class PictureAtlas {
public:
    /// Stays unique: one that was let go is never handed out again. 0 is none.
    using Id = std::uint64_t;

    PictureAtlas(Vec2i size, Texture::Format format);

    Texture& Page() { return m_Page; }

    /// Starts a frame, in which the pictures unused for some frames are let go; all of them if the page ran out of
    /// room in the last one.
    void NextFrame();

    /// Where the picture lies in the page, and it is then kept for this frame. None once it has been let go.
    std::optional<Box2> Find(Id picture);

    /// A picture in the page's format, its bottom row first. It is drawn from the middle of one corner texel to that
    /// of the other, so filtering reads nothing beyond it. None when the page has no room for it.
    Id Add(Vec2i size, const void* texels);

    int Count() const { return static_cast<int>(m_Slots.size() - m_Free.size()); }

private:
    /// A row of pictures of one height.
    struct Shelf {
        int y, height, end;
    };

    struct Slot {
        int shelf, x, width;
        /// What was added there last.
        Vec2i size;
        /// Which picture that was.
        std::uint64_t serial = 0;
        std::int64_t lastUsed = 0;
        bool used = false;
    };

    /// A free place for a picture of that size, new or let go: none without room.
    std::optional<std::uint32_t> Place(Vec2i size);
    void LetGo(std::uint32_t slot);
    void LetGoOfAll();

    Texture m_Page;
    std::vector<Shelf> m_Shelves;
    std::vector<Slot> m_Slots;
    std::vector<std::uint32_t> m_Free;
    std::int64_t m_Frame = 1;
    std::uint64_t m_Serial = 0;
    bool m_RanOut = false;
};

}  // namespace Engine
