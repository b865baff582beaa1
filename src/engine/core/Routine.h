#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Action.h"

namespace Engine {

struct Wait;

/// A coroutine that the engine steps once a frame. Start it on a component or with Routines::Start, or co_await it
/// from another routine, which costs no frame. A routine that is a method of an Object never resumes once that
/// object is destroyed, whoever runs it.
class [[nodiscard]] Routine {
public:
    struct Promise {
        Promise() = default;

        template <class First, class... Rest>
        explicit Promise(First& first, Rest&...) {
            if constexpr (std::is_convertible_v<First*, const Object*>) self = Receiver(&first);
        }

        Routine get_return_object() { return Routine(std::coroutine_handle<Promise>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Receiver self;
        std::exception_ptr error;

        // What the routine is suspended on: at most one of the two.
        Wait* wait = nullptr;
        Routine* child = nullptr;
    };

    Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() { Discard(); }

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Promise> parent) noexcept { parent.promise().child = this; }
    void await_resume() const {
        if (m_Frame.promise().error) std::rethrow_exception(m_Frame.promise().error);
    }

private:
    friend class RoutineRunner;

    explicit Routine(std::coroutine_handle<Promise> frame) : m_Frame(frame) {}

    void Discard() {
        if (m_Frame) std::exchange(m_Frame, {}).destroy();
    }

    std::coroutine_handle<Promise> m_Frame;
};

/// What a routine can co_await; see the functions below.
struct [[nodiscard]] Wait {
    enum class Kind { GameTime, RealTime, Condition };

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::Promise> routine) noexcept { routine.promise().wait = this; }
    void await_resume() const noexcept {}

    Kind kind = Kind::RealTime;
    float seconds = 0;
    Function<bool()> condition;
};

/// Also at time scale 0.
inline Wait NextFrame() {
    return {};
}

/// Game time. A timed wait lasts at least one frame, and carries no remainder over to the next.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::GameTime, seconds};
}

inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, seconds};
}

/// Asks once a frame. Costs no frame when the condition already holds.
inline Wait Until(Function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

inline Wait While(Function<bool()> condition) {
    return Until([condition] { return !condition(); });
}

class RoutineRunner;

/// Names a started routine. It stays harmless after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;

    /// Stops the routine and those that it awaits. One that stops itself runs on to its next co_await.
    void Stop() const;

    /// Waits until the routine has ended or was stopped.
    Wait operator co_await() const;

private:
    friend class Routines;

    explicit RoutineHandle(std::weak_ptr<RoutineRunner> runner) : m_Runner(std::move(runner)) {}

    std::weak_ptr<RoutineRunner> m_Runner;
};

/// Steps every running routine, in the order in which they were started.
class Routines {
public:
    /// Runs a routine to its first wait, and from then on once a frame, across scene changes. With a host,
    /// it ends when the host is destroyed.
    static RoutineHandle Start(Routine routine, const Object* host = nullptr);

    static void Step();
    static void StopAll();

private:
    friend class Component;

    // Start in two halves, since a routine's first step may already deactivate the component that must stop it.
    static RoutineHandle Prepare(Routine routine, const Object* host);
    static void Begin(const RoutineHandle& handle);
};

}  // namespace Engine

/// A routine outlives the call that starts it, so it may hold nothing that belongs to that call.
template <class... Args>
struct std::coroutine_traits<Engine::Routine, Args...> {
    using promise_type = Engine::Routine::Promise;
};

template <class Self, class... Args>
struct std::coroutine_traits<Engine::Routine, Self, Args...> {
    static_assert(!(std::is_reference_v<Args> || ...), "A routine takes its parameters by value");

    // Inside its own body a lambda's type is incomplete, which no class with a method is.
    static_assert(requires { sizeof(Self); }, "A routine is a named function: a lambda's captures would not last");

    using promise_type = Engine::Routine::Promise;
};
