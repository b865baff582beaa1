#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"

namespace Engine {

/// Whom a function is called for. An Object is watched, and the function lapses with it; any other receiver
/// must take its functions back before it goes.
class Receiver {
public:
    Receiver() = default;

    template <class T>
    Receiver(T* receiver) {
        if constexpr (std::is_convertible_v<T*, const Object*>) {
            m_Object = receiver->GetHandle();
        } else {
            m_Address = receiver;
        }
    }

    template <class T>
    Receiver(const Ref<T>& receiver) : Receiver(&*receiver) {}

    bool IsGone() const { return m_Object.slot != 0 && !m_Object.Resolve(); }
    bool operator==(const Receiver&) const = default;

private:
    Handle m_Object;
    const void* m_Address = nullptr;
};

namespace Detail {

/// The bits of a pointer to a function or method; all zero for a lambda, which equals only its own copies.
using FunctionId = std::array<std::uintptr_t, 2>;

template <class Pointer>
FunctionId IdOf(Pointer pointer) {
    FunctionId id{};
    std::memcpy(id.data(), &pointer, sizeof pointer);
    return id;
}

template <class Callable>
struct Bound {
    Receiver receiver;
    FunctionId id;
    Callable callable;
};

template <class T, class Method>
struct MethodCall {
    T* receiver;
    Method method;

    template <class... Args>
    auto operator()(Args&&... args) const -> decltype((receiver->*method)(std::forward<Args>(args)...)) {
        return (receiver->*method)(std::forward<Args>(args)...);
    }
};

}  // namespace Detail

/// Ties a method or a lambda to its receiver: Bind(this, &Door::Open), or Bind(this, [this] { ... }).
template <class T, class Callable>
auto Bind(T* receiver, Callable callable) {
    if constexpr (std::is_member_function_pointer_v<Callable>) {
        using Call = Detail::MethodCall<T, Callable>;
        return Detail::Bound<Call>{receiver, Detail::IdOf(callable), Call{receiver, callable}};
    } else {
        return Detail::Bound<Callable>{receiver, {}, std::move(callable)};
    }
}

template <class T, class Callable>
auto Bind(const Ref<T>& receiver, Callable callable) {
    return Bind(&*receiver, std::move(callable));
}

template <class Signature>
class Function;

/// One callback. It may be replaced or cleared while it runs. Calling one that is empty, or whose receiver is
/// destroyed, does nothing and gives a default result.
template <class Result, class... Args>
class Function<Result(Args...)> {
public:
    Function() = default;
    Function(std::nullptr_t) {}

    template <class Callable>
        requires(!std::is_same_v<Callable, Function> && std::is_invocable_r_v<Result, Callable&, Args...>)
    Function(Callable callable) {
        Detail::FunctionId id{};
        if constexpr (std::is_pointer_v<Callable>) id = Detail::IdOf(callable);
        Assign({}, id, std::move(callable));
    }

    template <class Callable>
        requires std::is_invocable_r_v<Result, Callable&, Args...>
    Function(Detail::Bound<Callable> bound) {
        Assign(bound.receiver, bound.id, std::move(bound.callable));
    }

    Result operator()(Args... args) const {
        if (!*this) return Result();
        const std::shared_ptr<Target> running = m_Target;
        return running->Call(std::forward<Args>(args)...);
    }

    explicit operator bool() const { return m_Target && !m_Target->receiver.IsGone(); }

    bool BelongsTo(Receiver receiver) const { return m_Target && m_Target->receiver == receiver; }

    /// Equal when they are copies, or the same method of the same receiver.
    bool operator==(const Function& other) const {
        if (m_Target == other.m_Target) return true;
        return m_Target && other.m_Target && m_Target->id != Detail::FunctionId{} &&
               m_Target->id == other.m_Target->id && m_Target->receiver == other.m_Target->receiver;
    }

private:
    struct Target {
        virtual ~Target() = default;
        virtual Result Call(Args... args) = 0;

        Receiver receiver;
        Detail::FunctionId id{};
    };

    template <class Callable>
    struct TargetOf final : Target {
        explicit TargetOf(Callable from) : callable(std::move(from)) {}
        Result Call(Args... args) override { return static_cast<Result>(callable(std::forward<Args>(args)...)); }

        Callable callable;
    };

    template <class Callable>
    void Assign(Receiver receiver, Detail::FunctionId id, Callable callable) {
        m_Target.reset(static_cast<Target*>(new TargetOf<Callable>(std::move(callable))));
        m_Target->receiver = receiver;
        m_Target->id = id;
    }

    std::shared_ptr<Target> m_Target;
};

template <class... Args>
using Action = Function<void(Args...)>;

}  // namespace Engine
