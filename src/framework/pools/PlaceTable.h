#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"

namespace Orvik::Common {

/// From the handles of the items of a list to numbers that tell their places in it, in one flat array, so that finding
/// an item reads a slot or a few neighbouring ones. A mark is only a hint: whoever reads it checks the list, and so
/// nothing is ever taken out, and the owner clears the table once it holds too many marks of items no longer there.
class PlaceTable {
public:
    /// Replaces the mark of the same handle.
    void Set(Engine::Handle handle, std::uint32_t mark) {
        if (2 * (m_Count + 1) > m_Slots.size()) Grow();
        Slot& slot = m_Slots[IndexOf(m_Slots, handle)];
        if (slot.handle.slot == kFree) ++m_Count;
        slot = {handle, mark};
    }

    /// Null for a handle not set since the table was last cleared.
    const std::uint32_t* Find(Engine::Handle handle) const {
        if (m_Slots.empty()) return nullptr;
        const Slot& slot = m_Slots[IndexOf(m_Slots, handle)];
        return slot.handle.slot == kFree ? nullptr : &slot.mark;
    }

    /// The handles set since the table was last cleared.
    std::size_t Count() const { return m_Count; }

    /// Keeps the room.
    void Clear() {
        std::ranges::fill(m_Slots, Slot{});
        m_Count = 0;
    }

private:
    struct Slot {
        Engine::Handle handle;
        std::uint32_t mark = 0;
    };

    /// No object has slot 0.
    static constexpr std::uint32_t kFree = 0;

    /// Handles of neighbouring slots lie together in runs of this many, as the items of a pool made one after another
    /// mostly come out and go back together too: those of a frame then share blocks of memory.
    static constexpr std::uint32_t kRun = 8;

    /// The slot that holds the handle, or the free one where it would go. The runs are spread by an odd factor, so
    /// that neighbouring runs land in as many different places.
    static std::size_t IndexOf(const std::vector<Slot>& slots, Engine::Handle handle) {
        const std::size_t mask = slots.size() - 1;
        const std::uint32_t spread = (handle.slot / kRun) * 0x9E3779B9u * kRun + handle.slot % kRun;
        std::size_t index = spread & mask;
        while (slots[index].handle.slot != kFree && slots[index].handle != handle) index = (index + 1) & mask;
        return index;
    }

    void Grow() {
        std::vector<Slot> slots(m_Slots.empty() ? 64 : 2 * m_Slots.size());
        for (const Slot& slot : m_Slots) {
            if (slot.handle.slot != kFree) slots[IndexOf(slots, slot.handle)] = slot;
        }
        m_Slots = std::move(slots);
    }

    std::vector<Slot> m_Slots;
    std::size_t m_Count = 0;
};

}  // namespace Orvik::Common
