#pragma once

#include <tuple>

#include "framework/Namespaces.h"

namespace Orvik::Pattern::Data {

/// What every owned item has. The short names are those of the save.
struct InventoryItem {
    static void Describe(Fields<InventoryItem>& fields) {
        fields.Add("b", &InventoryItem::b);
        fields.Add("id", &InventoryItem::id);
        fields.Add("r", &InventoryItem::r);
        fields.Add("l", &InventoryItem::l);
        fields.Add("q", &InventoryItem::q);
    }

    int BaseId() const { return b; }
    int Id() const { return id; }
    int Rarity() const { return r; }
    int Level() const { return l; }
    int Quantity() const { return q; }

    /// By id, then rarity, then level.
    int CompareTo(const InventoryItem& other) const {
        const auto order = std::tie(id, r, l) <=> std::tie(other.id, other.r, other.l);
        return (order > 0) - (order < 0);
    }

    /// The id of its definition.
    int b = 0;
    /// Unique within its inventory, which gives it to an item that has none (0 or less).
    int id = 0;
    int r = 0;
    int l = 0;
    int q = 0;
};

/// A record that an inventory can hold.
template <class T>
concept IInventoryItem = std::derived_from<T, InventoryItem>;

}  // namespace Orvik::Pattern::Data
