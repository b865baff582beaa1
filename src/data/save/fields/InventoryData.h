#pragma once

#include "data/save/DataGroup.h"
#include "data/save/fields/InventoryItem.h"
#include "data/save/fields/ListData.h"
#include "data/save/fields/ValueData.h"

namespace Orvik::Pattern::Data {

/// Owned items, each with an id of its own. The ids of deleted items are given out again, the latest first.
template <IInventoryItem T>
class InventoryData : public DataGroup {
public:
    using Item = Shared<T>;

    explicit InventoryData(int id) : DataGroup(id) {}

    const List<Item>& Items() const { return m_Items.Values(); }
    int Count() const { return m_Items.Count(); }
    Item operator[](int index) const { return m_Items[index]; }
    Item GetItemByIndex(int index) const { return m_Items[index]; }
    void Set(int index, Item item) { m_Items.Set(index, std::move(item)); }

    /// Call after changing an item in place, or the change is not saved.
    void InternalChange() { m_Items.MarkChange(); }

    bool Insert(const Item& item) { return Insert(List<Item>{item}); }

    /// Inserts all, or none when one of them brings an id that is taken.
    bool Insert(const List<Item>& items) {
        for (const Item& item : items) {
            if (item->id <= 0) {
                item->id = TakeId();
                m_BuzzIds.Add(item->id);
            } else if (IndexOf(item->id) >= 0) {
                return Refuse("Id of inventory item must be unique!");
            }
        }
        m_Items.AddRange(items);
        for (const Item& item : items) m_LastItemId.SetValue(std::max(m_LastItemId.Value(), item->id));
        return true;
    }

    /// Puts an item in the place of the one with its id.
    bool Update(const Item& item) {
        const int index = IndexOf(item->id);
        if (index < 0) return Refuse("Could not update item, because Id is not found!");
        m_Items.Set(index, item);
        return true;
    }

    bool Delete(const Item& item) { return Delete(item->id); }

    bool Delete(int id) {
        const int index = IndexOf(id);
        if (index < 0) return Refuse("Could not delete item, because Id is not found!");
        m_DeletedIds.Add(id);
        m_Items.RemoveAt(index);
        return true;
    }

    /// Empty when there is none.
    Item GetItemById(int id) const { return id > 0 && IndexOf(id) >= 0 ? m_Items[IndexOf(id)] : nullptr; }

    /// Whether an item of that definition is owned; `id` is that of the first, or 0.
    bool Exist(int baseId, int& id) const {
        const auto found = std::ranges::find(Items(), baseId, &T::b);
        id = found == Items().end() ? 0 : (*found)->id;
        return found != Items().end();
    }

    /// These give ids.
    List<int> GetItemsByRarity(int rarity) const { return IdsByRarity(rarity, rarity); }
    List<int> GetItemsByMinRarity(int rarity) const { return IdsByRarity(rarity, std::numeric_limits<int>::max()); }

    /// The items that are still marked as new.
    List<Item> GetBuzzedItems() const {
        List<Item> items = Items();
        items.RemoveIf([this](const Item& item) { return !m_BuzzIds.Contain(item->id); });
        return items;
    }

    void RemoveBuzzId(int id) { m_BuzzIds.Remove(id); }

    void SortyById(bool descending) { SortBy(&T::id, descending); }
    void SortyByRarity(bool descending) { SortBy(&T::r, descending); }
    void SortByLevel(bool descending) { SortBy(&T::l, descending); }
    void SortByQuantity(bool descending) { SortBy(&T::q, descending); }
    void SortByBaseId(bool descending) { SortBy(&T::b, descending); }

protected:
    /// Sorts by exchanges, which is what decides where equal items end up.
    template <class Before>
    void ExchangeSort(Before before) {
        List<Item>& items = m_Items.GetValues();
        for (int i = 0; i < Count(); ++i) {
            for (int j = i + 1; j < Count(); ++j) {
                if (!before(*items[j], *items[i])) continue;
                std::swap(items[i], items[j]);
                InternalChange();
            }
        }
    }

    ListData<Item>& m_Items = AddData<ListData<Item>>(0);

private:
    static bool Refuse(std::string_view reason) {
        Log::Error(reason);
        return false;
    }

    int IndexOf(int id) const {
        const auto found = std::ranges::find(Items(), id, &T::id);
        return found == Items().end() ? -1 : static_cast<int>(found - Items().begin());
    }

    int TakeId() {
        m_LastItemId.Add(1);
        int id = m_LastItemId.Value();
        if (m_DeletedIds.Count() > 0) {
            id = m_DeletedIds.Values().back();
            m_DeletedIds.RemoveAt(m_DeletedIds.Count() - 1);
        }
        if (id > 0 && IndexOf(id) < 0) return id;

        // The stored counter or the deleted ids were damaged.
        id = 1;
        while (IndexOf(id) >= 0 || m_BuzzIds.Contain(id)) ++id;
        return id;
    }

    List<int> IdsByRarity(int lowest, int highest) const {
        List<int> ids;
        for (const Item& item : Items()) {
            if (item->r >= lowest && item->r <= highest) ids.push_back(item->id);
        }
        return ids;
    }

    void SortBy(int InventoryItem::* key, bool descending) {
        ExchangeSort([=](const T& a, const T& b) { return descending ? b.*key < a.*key : a.*key < b.*key; });
    }

    IntegerData& m_LastItemId = AddData<IntegerData>(1);
    ListData<int>& m_DeletedIds = AddData<ListData<int>>(2);
    ListData<int>& m_BuzzIds = AddData<ListData<int>>(3);
};

}  // namespace Orvik::Pattern::Data
