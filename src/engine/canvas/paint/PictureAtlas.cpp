#include "engine/canvas/paint/PictureAtlas.h"

namespace Engine {

namespace {

/// A picture unused for this many frames is let go.
constexpr std::int64_t kKeptFrames = 30;
/// The heights of shelves go up in these steps, so that pictures of about one height share them.
constexpr int kShelfStep = 4;
/// A freed place is taken by a picture that is at least this share of its width.
constexpr float kLeastFill = 0.6f;

/// The low bits of a name hold the place, and the rest a count of the pictures added.
constexpr int kPlaceBits = 24;

PictureAtlas::Id IdOf(std::uint32_t slot, std::uint64_t serial) {
    return (serial << kPlaceBits) | slot;
}

}  // namespace

PictureAtlas::PictureAtlas(Vec2i size, Texture::Format format) : m_Page(size, format) {}

void PictureAtlas::NextFrame() {
    ++m_Frame;
    if (std::exchange(m_RanOut, false)) return LetGoOfAll();
    if (m_Frame % 8 != 0) return;
    for (std::uint32_t i = 0; i < m_Slots.size(); ++i) {
        if (m_Slots[i].used && m_Slots[i].lastUsed + kKeptFrames < m_Frame) LetGo(i);
    }
}

std::optional<Box2> PictureAtlas::Find(Id picture) {
    const auto index = static_cast<std::size_t>(picture & ((1u << kPlaceBits) - 1));
    if (index >= m_Slots.size()) return std::nullopt;
    Slot& slot = m_Slots[index];
    if (!slot.used || slot.serial != picture >> kPlaceBits) return std::nullopt;
    slot.lastUsed = m_Frame;
    const Vec2 corner(slot.x, m_Shelves[slot.shelf].y);
    const Vec2 page(m_Page.Size());
    return Box2{(corner + 0.5f) / page, (corner + Vec2(slot.size) - 0.5f) / page};
}

PictureAtlas::Id PictureAtlas::Add(Vec2i size, const void* texels) {
    const std::optional<std::uint32_t> place = Place(size);
    if (!place) {
        m_RanOut = true;
        return 0;
    }
    Slot& slot = m_Slots[*place];
    slot.size = size;
    slot.serial = ++m_Serial;
    slot.used = true;
    slot.lastUsed = m_Frame;
    m_Page.Write({slot.x, m_Shelves[slot.shelf].y}, size, texels);
    return IdOf(*place, slot.serial);
}

std::optional<std::uint32_t> PictureAtlas::Place(Vec2i size) {
    const Vec2i page = m_Page.Size();
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    if (size.x > page.x || height > page.y || m_Slots.size() >= (1u << kPlaceBits)) return std::nullopt;

    // The narrowest freed place that fits.
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < m_Free.size(); ++i) {
        const Slot& slot = m_Slots[m_Free[i]];
        if (m_Shelves[slot.shelf].height != height || slot.width < size.x || slot.width * kLeastFill > size.x) continue;
        if (!best || slot.width < m_Slots[m_Free[*best]].width) best = i;
    }
    if (best) {
        const std::uint32_t found = m_Free[*best];
        m_Free[*best] = m_Free.back();
        m_Free.pop_back();
        return found;
    }

    const auto shelf = std::ranges::find_if(
        m_Shelves, [&](const Shelf& shelf) { return shelf.height == height && shelf.end + size.x <= page.x; });
    int index = static_cast<int>(shelf - m_Shelves.begin());
    if (shelf == m_Shelves.end()) {
        const int top = m_Shelves.empty() ? 0 : m_Shelves.back().y + m_Shelves.back().height;
        if (top + height > page.y) return std::nullopt;
        m_Shelves.push_back({top, height, 0});
    }
    Shelf& chosen = m_Shelves[index];
    m_Slots.push_back({.shelf = index, .x = chosen.end, .width = size.x});
    chosen.end += size.x;
    return static_cast<std::uint32_t>(m_Slots.size() - 1);
}

void PictureAtlas::LetGo(std::uint32_t slot) {
    m_Slots[slot].used = false;
    m_Free.push_back(slot);
}

void PictureAtlas::LetGoOfAll() {
    // The count of pictures goes on, so that none that was handed out is found again.
    m_Shelves.clear();
    m_Slots.clear();
    m_Free.clear();
}

}  // namespace Engine
