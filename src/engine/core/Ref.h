#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/core/Errors.h"
#include "engine/core/Object.h"

namespace Engine {

/// The way to keep an Object. It reads as empty once its target is destroyed; following an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_Handle(object ? object->GetHandle() : Handle{}) {}
    Ref(T& object) : m_Handle(object.GetHandle()) {}

    template <class From>
        requires std::is_convertible_v<From*, T*>
    Ref(const Ref<From>& other) : m_Handle(other.GetHandle()) {}

    /// Null when empty. For use on the spot, never to keep.
    T* Get() const { return static_cast<T*>(m_Handle.Resolve()); }

    T& operator*() const { return *operator->(); }

    T* operator->() const {
        T* object = Get();
        if (!object) ThrowEmpty(typeid(Ref));
        return object;
    }

    explicit operator bool() const { return m_Handle.Resolve() != nullptr; }

    /// True only if it was never set: one whose target was destroyed is empty, but not null.
    bool IsNull() const { return m_Handle.slot == 0; }

    /// Empty when the target is of another type.
    template <class Derived>
    Ref<Derived> As() const {
        return dynamic_cast<Derived*>(m_Handle.Resolve());
    }

    Handle GetHandle() const { return m_Handle; }

    /// All empty Refs are equal. A live target is known by its handle, so that a search through a long list looks up
    /// only what it is searching for.
    template <class Other>
    bool operator==(const Ref<Other>& other) const {
        return other.GetHandle().Resolve() ? m_Handle == other.GetHandle() : !m_Handle.Resolve();
    }
    bool operator==(const Object* other) const {
        if (!other) return !m_Handle.Resolve();
        return !other->IsDestroyed() && m_Handle == other->GetHandle();
    }

private:
    Handle m_Handle;
};

}  // namespace Engine
