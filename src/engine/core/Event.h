#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Action.h"

namespace Engine {

/// Listeners, called in the order in which they were added. A raise works on a snapshot: a listener removed
/// meanwhile is still called, and one added meanwhile is not. Destroyed receivers are skipped.
template <class... Args>
class Event {
public:
    using Listener = Action<Args...>;

    /// Adding a listener twice makes it run twice. An empty one is ignored.
    void Add(Listener listener) {
        if (!listener) return;
        Listeners listeners = Living();
        listeners.push_back(std::move(listener));
        Replace(std::move(listeners));
    }

    /// Takes a method of the receiver, or a lambda that should end with it.
    template <class T, class Callable>
    void Add(const T& receiver, Callable callable) {
        Add(Bind(receiver, std::move(callable)));
    }

    /// Removes the latest equal listener, if there is one.
    void Remove(const Listener& listener) {
        Listeners listeners = Living();
        const auto found = std::find(listeners.rbegin(), listeners.rend(), listener);
        if (found != listeners.rend()) listeners.erase(std::next(found).base());
        Replace(std::move(listeners));
    }

    template <class T, class Method>
    void Remove(const T& receiver, Method method) {
        static_assert(std::is_member_function_pointer_v<Method>, "Use RemoveAll to take lambdas back");
        Remove(Bind(receiver, method));
    }

    void RemoveAll(Receiver receiver) {
        Listeners listeners = Living();
        std::erase_if(listeners, [&](const Listener& listener) { return listener.BelongsTo(receiver); });
        Replace(std::move(listeners));
    }

    /// Makes this the only listener.
    void Set(Listener listener) {
        Clear();
        Add(std::move(listener));
    }

    void Clear() { m_Listeners.reset(); }

    bool Contains(const Listener& listener) const {
        return m_Listeners && std::find(m_Listeners->begin(), m_Listeners->end(), listener) != m_Listeners->end();
    }

    int Count() const { return static_cast<int>(Living().size()); }
    bool IsEmpty() const { return Count() == 0; }

    /// An exception from a listener reaches the caller, and the later listeners miss this raise.
    void Raise(Args... args) const {
        if (const auto snapshot = m_Listeners) {
            for (const Listener& listener : *snapshot) listener(args...);
        }
    }

private:
    using Listeners = std::vector<Listener>;

    Listeners Living() const {
        Listeners living;
        if (!m_Listeners) return living;
        for (const Listener& listener : *m_Listeners) {
            if (listener) living.push_back(listener);
        }
        return living;
    }

    void Replace(Listeners listeners) { m_Listeners = std::make_shared<const Listeners>(std::move(listeners)); }

    std::shared_ptr<const Listeners> m_Listeners;
};

}  // namespace Engine
