/*
 * Adds bounds checks to std::vector: access by index, at the ends and by position for removal
 * passes through Checked, which reports an index outside 0 to Count() - 1. These members hide the
 * vector's own and do not override them, so a call through a std::vector reference goes unchecked.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Errors.h"

namespace Engine {

/// A vector whose every access is checked, so that a bad index is a fault and never a crash.
template <class T>
class List : public std::vector<T> {
    using Base = std::vector<T>;

public:
    using Base::Base;
    List() = default;
    List(Base items) : Base(std::move(items)) {}

    // The index is signed so that -1 arrives as -1 and fails the check.
    typename Base::reference operator[](long long index) { return Base::operator[](Checked(index)); }
    typename Base::const_reference operator[](long long index) const { return Base::operator[](Checked(index)); }
    typename Base::reference front() { return (*this)[0]; }
    typename Base::const_reference front() const { return (*this)[0]; }
    // On an empty list this asks for index -1, which Checked refuses.
    typename Base::reference back() { return (*this)[Count() - 1]; }
    typename Base::const_reference back() const { return (*this)[Count() - 1]; }
    void pop_back() { RemoveAt(Count() - 1); }

    int Count() const { return static_cast<int>(this->size()); }
    bool HasIndex(long long index) const { return index >= 0 && index < Count(); }

    /// -1 when absent.
    template <class Value>
    int IndexOf(const Value& value) const {
        const auto found = std::find(this->begin(), this->end(), value);
        return found == this->end() ? -1 : static_cast<int>(found - this->begin());
    }

    template <class Value>
    bool Contains(const Value& value) const {
        return IndexOf(value) >= 0;
    }

    // `items` must be another list, since a vector cannot insert a range of its own elements.
    void Append(const List& items) { this->insert(this->end(), items.begin(), items.end()); }

    void InsertAt(int index, T value) {
        // Count() is allowed here and appends: with 3 items, 3 adds at the end and 4 is a bad
        // index.
        this->insert(index == Count() ? this->end() : this->begin() + Checked(index), std::move(value));
    }

    void RemoveAt(int index) { this->erase(this->begin() + Checked(index)); }

    /// Removes the first equal item, and tells whether there was one.
    template <class Value>
    bool Remove(const Value& value) {
        const int index = IndexOf(value);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }

    template <class Predicate>
    int RemoveIf(Predicate predicate) {
        // Gives the number of items removed.
        return static_cast<int>(std::erase_if(static_cast<Base&>(*this), predicate));
    }

private:
    std::size_t Checked(long long index) const {
        if (!HasIndex(index)) ThrowBadIndex(index, this->size());
        return static_cast<std::size_t>(index);
    }
};

}  // namespace Engine
