#pragma once

#include "framework/Namespaces.h"

namespace Orvik::Common {

/// Handles that are visited from the last to the first, by a visitor that may add and remove them. None is visited
/// twice or skipped; those added meanwhile wait for the next pass.
template <class Item>
class TickList {
public:
    bool IsEmpty() const { return m_Items.empty(); }
    bool Contains(const Item& item) const { return m_Items.Contains(item); }

    void Add(Item item) { m_Items.push_back(std::move(item)); }

    /// Takes the place of the record with the same id, unless that is 0.
    void AddOrReplace(Item record) {
        const int index = record->id == 0 ? -1 : IndexOfId(record->id);
        if (index < 0) return Add(std::move(record));
        m_Items[index] = std::move(record);
    }

    // These remove the first match, if there is one.
    void Remove(const Item& item) { RemoveAt(m_Items.IndexOf(item)); }
    void RemoveId(int id) { RemoveAt(IndexOfId(id)); }

    void Clear() {
        m_Items.clear();
        m_Unvisited = 0;
    }

    /// `visit` answers whether the item stays.
    template <class Visitor>
    void Tick(Visitor visit) {
        for (m_Unvisited = m_Items.Count(); m_Unvisited > 0;) {
            const Item item = m_Items[--m_Unvisited];
            if (!visit(item)) Remove(item);
        }
    }

private:
    int IndexOfId(int id) const {
        const auto found = std::ranges::find_if(m_Items, [id](const Item& record) { return record->id == id; });
        return found == m_Items.end() ? -1 : static_cast<int>(found - m_Items.begin());
    }

    void RemoveAt(int index) {
        if (index < 0) return;
        m_Items.RemoveAt(index);
        if (index < m_Unvisited) --m_Unvisited;
    }

    List<Item> m_Items;
    int m_Unvisited = 0;
};

}  // namespace Orvik::Common
