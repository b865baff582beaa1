/*
 * Keeps key and value pairs in a List and finds a key by comparing from the front, so Key needs
 * equality but neither a hash nor an order. The mutable Find and At reuse the const versions.
 * Pointers and references to values hold until a key is added or removed.
 */
#pragma once

#include <initializer_list>
#include <utility>

#include "engine/core/List.h"

namespace Engine {

/// A small map that iterates in insertion order. Look-ups are linear, and adding a key moves the values.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;
    using value_type = Entry;
    using const_iterator = typename List<Entry>::const_iterator;

    OrderedMap() = default;
    // Entries are taken as given, so keys should differ: a look-up stops at the first match.
    OrderedMap(std::initializer_list<Entry> entries) : m_Entries(entries) {}

    /// Adds a default value for a new key.
    Value& operator[](const Key& key) {
        if (Value* found = Find(key)) return *found;
        return m_Entries.emplace_back(key, Value{}).second;
    }

    /// Null when absent.
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(const Key& key) const {
        for (const Entry& entry : m_Entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }

    /// Throws when absent.
    Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }
    const Value& At(const Key& key) const {
        const Value* found = Find(key);
        if (!found) ThrowMissingKey();
        return *found;
    }

    Value ValueOr(const Key& key, Value fallback) const {
        // A stored value wins even if it is zero or empty; the fallback is for an absent key.
        const Value* found = Find(key);
        return found ? *found : fallback;
    }

    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    bool Remove(const Key& key) {
        // The key is captured by copy, because `key` may refer to an entry that the removal moves
        // or destroys.
        return m_Entries.RemoveIf([key](const Entry& entry) { return entry.first == key; }) > 0;
    }

    List<Key> Keys() const {
        List<Key> keys;
        for (const Entry& entry : m_Entries) keys.push_back(entry.first);
        return keys;
    }

    const List<Entry>& Entries() const { return m_Entries; }
    int Count() const { return m_Entries.Count(); }
    bool empty() const { return m_Entries.empty(); }
    void clear() { m_Entries.clear(); }

    // Gives write access to keys as well; a changed key must stay unique.
    auto begin() { return m_Entries.begin(); }
    auto end() { return m_Entries.end(); }
    const_iterator begin() const { return m_Entries.begin(); }
    const_iterator end() const { return m_Entries.end(); }

    // Order counts: {a: 1, b: 2} and {b: 2, a: 1} are not equal.
    bool operator==(const OrderedMap&) const = default;

private:
    List<Entry> m_Entries;
};

}  // namespace Engine
