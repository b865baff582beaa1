#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Random.h"
#include "framework/Namespaces.h"

namespace Orvik::Common::QUtilExtension {

// Callbacks. One that is not set is skipped.

template <class... Args>
void Raise(const Action<Args...>& action, std::type_identity_t<Args>... arguments) {
    action(arguments...);
}

template <class... Args>
void Raise(const Event<Args...>& event, std::type_identity_t<Args>... arguments) {
    event.Raise(arguments...);
}

// Edits of a copy: the list given stays as it is.

template <class T>
[[nodiscard]] List<T> Add(List<T> array, std::type_identity_t<T> item) {
    array.push_back(std::move(item));
    return array;
}

template <class T>
[[nodiscard]] List<T> AddRange(List<T> array, const List<T>& items) {
    array.Append(items);
    return array;
}

/// Without every item that equals it.
template <class T>
[[nodiscard]] List<T> Remove(List<T> array, const std::type_identity_t<T>& item) {
    std::erase(array, item);
    return array;
}

template <class T>
[[nodiscard]] List<T> RemoveAt(List<T> array, int index) {
    array.RemoveAt(index);
    return array;
}

template <std::ranges::range Array>
List<std::ranges::range_value_t<Array>> ToList(const Array& array) {
    return {std::begin(array), std::end(array)};
}

/// -1 when absent.
int IndexOf(const auto& array, const auto& item) {
    const auto found = std::find(std::begin(array), std::end(array), item);
    return found == std::end(array) ? -1 : static_cast<int>(found - std::begin(array));
}

bool Contain(const auto& array, int item) {
    return IndexOf(array, item) >= 0;
}

// Edits in place

template <class T>
void RemoveLast(List<T>& list) {
    if (!list.empty()) list.pop_back();
}

/// Drops what has been destroyed.
template <class T>
List<Ref<T>>& RemoveNull(List<Ref<T>>& list) {
    list.RemoveIf([](const Ref<T>& item) { return !item; });
    return list;
}

/// Keeps the last of each set of equal items.
template <class T>
List<T>& RemoveDupplicate(List<T>& list) {
    for (int i = list.Count() - 2; i >= 0; --i) {
        if (std::find(list.begin() + i + 1, list.end(), list[i]) != list.end()) list.RemoveAt(i);
    }
    return list;
}

template <class Key, class Value>
void AddOrSet(OrderedMap<Key, Value>& map, const std::type_identity_t<Key>& key, std::type_identity_t<Value> value) {
    map[key] = std::move(value);
}

template <class Key, class Value>
void Remove(OrderedMap<Key, Value>& map, const List<Key>& keys) {
    for (const Key& key : keys) map.Remove(key);
}

template <class Key, class Value>
List<std::pair<Key, Value>> ToKeyValuePairs(const OrderedMap<Key, Value>& map) {
    return map.Entries();
}

/// Adds amounts, key by key.
OrderedMap<int, int>& Add(OrderedMap<int, int>& stock, const OrderedMap<int, int>& amounts);

/// Takes amounts from the keys that the stock has, then drops every key with less than 1 left.
OrderedMap<int, int>& Remove(OrderedMap<int, int>& stock, const OrderedMap<int, int>& amounts);

// Random keys

/// Throws on an empty map.
template <class Key, class Value>
Key RandomKey(const OrderedMap<Key, Value>& map) {
    return map.Entries()[Random::Range(0, map.Count())].first;
}

/// Among those whose value is below the limit; the default key when there is none.
template <class Key, class Value>
Key RandomKey(const OrderedMap<Key, Value>& map, const std::type_identity_t<Value>& limit) {
    OrderedMap<Key, Value> candidates;
    for (const auto& [key, value] : map) {
        if (value < limit) candidates[key] = value;
    }
    return candidates.empty() ? Key{} : RandomKey(candidates);
}

/// The default key for an empty map.
template <class Key, class Value>
Key RandomKeyHasLowestValue(const OrderedMap<Key, Value>& map) {
    OrderedMap<Key, Value> lowest;
    for (const auto& [key, value] : map) {
        if (!lowest.empty() && value < lowest.begin()->second) lowest.clear();
        if (lowest.empty() || value == lowest.begin()->second) lowest[key] = value;
    }
    return lowest.empty() ? Key{} : RandomKey(lowest);
}

/// By x and y, edges included.
bool InsideBounds(const Vec2& position, const Bounds& bounds);

// Text

/// "ONE. TWO" becomes "One. Two".
std::string ToSentenceCase(std::string_view text);

/// Words that are wholly in capitals stay as they are.
std::string ToCapitalizeEachWord(std::string_view text);
std::string ToLowerCaseFirstChar(std::string_view text);

/// Replaces each run of characters other than ASCII letters, digits, "_" and ".".
std::string RemoveSpecialCharacters(std::string_view text, std::string_view replacement = {});

}  // namespace Orvik::Common::QUtilExtension
