#pragma once

#include <memory>

#include "engine/core/Errors.h"

namespace Engine {

/// A shared_ptr that throws when an empty one is followed. For plain records that several owners change.
template <class T>
class Shared : public std::shared_ptr<T> {
public:
    Shared() = default;
    Shared(std::nullptr_t) {}

    template <class From>
        requires std::is_convertible_v<From*, T*>
    Shared(std::shared_ptr<From> pointer) : std::shared_ptr<T>(std::move(pointer)) {}

    T& operator*() const { return *operator->(); }

    T* operator->() const {
        if (!this->get()) ThrowEmpty(typeid(Shared));
        return this->get();
    }

    /// Empty when the record is of another type.
    template <class Derived>
    Shared<Derived> As() const {
        return std::dynamic_pointer_cast<Derived>(*this);
    }
};

template <class T, class... Args>
Shared<T> MakeShared(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

}  // namespace Engine
