#pragma once

#include <concepts>

#include "framework/Namespaces.h"
#include "framework/events/BaseEvent.h"

namespace Orvik::Common {

template <class T>
concept EventRecord = std::derived_from<T, BaseEvent>;

template <class T>
using EventDelegate = Action<T>;

/// The game's event bus. A record goes at once to the listeners of its exact type, in the order in which they
/// subscribed, and each gets a copy. Changes of subscription made meanwhile count from the next raise.
class EventDispatcher {
public:
    /// A handler that is already subscribed keeps its place, and still runs once.
    template <EventRecord T>
    static void AddListener(const EventDelegate<T>& handler) {
        if (!handler) ThrowEmpty(typeid(handler));
        if (!ListenersOf<T>().Contains(handler)) ListenersOf<T>().Add(handler);
    }

    /// `AddListener<DoorOpenedEvent>(this, &Guard::OnDoorOpened)`.
    template <EventRecord T, class Listener, class Callable>
    static void AddListener(const Listener& receiver, Callable callable) {
        AddListener<T>(Bind(receiver, std::move(callable)));
    }

    template <EventRecord T>
    static void RemoveListener(const EventDelegate<T>& handler) {
        ListenersOf<T>().Remove(handler);
    }

    template <EventRecord T, class Listener, class Method>
    static void RemoveListener(const Listener& receiver, Method method) {
        ListenersOf<T>().Remove(receiver, method);
    }

    /// An exception from a handler reaches the caller, and the later handlers miss this record.
    template <EventRecord T>
    static void Raise(const T& record) {
        ListenersOf<T>().Raise(record);
    }

    /// The number of handlers, over all record types.
    static int DelegateLookupCount();

private:
    /// How to count the listeners of each record type in use.
    struct Census {
        List<int (*)()> counters;
    };

    template <class T>
    struct Channel {
        Channel() {
            PerRun<Census>().counters.push_back([] { return ListenersOf<T>().Count(); });
        }

        Event<T> listeners;
    };

    template <class T>
    static Event<T>& ListenersOf() {
        return PerRun<Channel<T>>().listeners;
    }
};

}  // namespace Orvik::Common
