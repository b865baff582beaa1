/*
 * Gives objects numbered slots in one table, through which handles resolve. Retiring an object
 * raises its slot's generation, so old handles stop matching before the slot is used again.
 */
#include "engine/core/Object.h"

#include <vector>

#include "engine/core/Errors.h"

namespace Engine {

namespace {

constinit Detail::Slot g_NobodysSlot;

struct SlotTable {
    std::vector<Detail::Slot> slots{1};
    std::vector<std::uint32_t> unused;
    int lastInstanceId = 0;
};

/// Never destroyed, since handles may be read while the process exits.
SlotTable& Table() {
    static auto& table = *new SlotTable;
    return table;
}

}  // namespace

constinit Detail::Slot* Detail::g_Slots = &g_NobodysSlot;

Object::Object() : m_InstanceId(++Table().lastInstanceId) {
    SlotTable& table = Table();
    if (table.unused.empty()) {
        table.unused.push_back(static_cast<std::uint32_t>(table.slots.size()));
        table.slots.emplace_back();
        // Growing may have moved the slots, and Handle::Resolve reads through this pointer.
        Detail::g_Slots = table.slots.data();
    }
    const std::uint32_t slot = table.unused.back();
    table.unused.pop_back();
    table.slots[slot].object = this;
    m_Handle = {slot, table.slots[slot].generation};
}

void Object::Retire() {
    // The destructor may follow an earlier Retire; a second pass would list the slot as unused
    // twice and give it to two objects.
    if (IsDestroyed()) return;
    Table().slots[m_Handle.slot] = {nullptr, m_Handle.generation + 1};
    Table().unused.push_back(m_Handle.slot);
}

std::string Object::Path() const {
    return TypeName(typeid(*this));
}

}  // namespace Engine
