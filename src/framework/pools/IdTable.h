#pragma once

#include <cstdint>
#include <vector>

namespace Orvik::Common {

/// From the ids of objects to other ids, or to small records, in one flat array: a lookup reads one slot or a few
/// neighbouring ones, where a map of nodes followed a pointer into the heap. Ids are never taken out.
template <class Value = int>
class IdTable {
public:
    /// Keeps the value that came first for an id.
    void Add(int id, Value value) {
        if (2 * (m_Count + 1) > m_Slots.size()) Grow();
        if (Slot& slot = m_Slots[IndexOf(m_Slots, id)]; slot.id == kFree) {
            slot = {id, value};
            ++m_Count;
        }
    }

    /// Null for an id that was never added.
    const Value* Find(int id) const {
        if (m_Slots.empty()) return nullptr;
        const Slot& slot = m_Slots[IndexOf(m_Slots, id)];
        return slot.id == kFree ? nullptr : &slot.value;
    }

private:
    struct Slot {
        int id = kFree;
        Value value{};
    };

    /// Objects count their ids from 1.
    static constexpr int kFree = 0;

    /// The slot that holds the id, or the free one where it would go. Ids come one after another, and their product
    /// with an odd number gives a run of them as many different slots.
    static std::size_t IndexOf(const std::vector<Slot>& slots, int id) {
        const std::size_t mask = slots.size() - 1;
        const std::uint32_t spread = static_cast<std::uint32_t>(id) * 0x9E3779B9u;
        std::size_t index = spread & mask;
        while (slots[index].id != kFree && slots[index].id != id) index = (index + 1) & mask;
        return index;
    }

    void Grow() {
        std::vector<Slot> slots(m_Slots.empty() ? 64 : 2 * m_Slots.size());
        for (const Slot& slot : m_Slots) {
            if (slot.id != kFree) slots[IndexOf(slots, slot.id)] = slot;
        }
        m_Slots = std::move(slots);
    }

    std::vector<Slot> m_Slots;
    std::size_t m_Count = 0;
};

}  // namespace Orvik::Common
