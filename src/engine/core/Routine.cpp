#include "engine/core/Routine.h"

#include <vector>

#include "engine/core/Faults.h"
#include "engine/core/Time.h"

namespace Engine {

/// Drives one started routine and the chain of routines that it awaits.
class RoutineRunner {
public:
    RoutineRunner(Routine routine, const Object* host)
        : m_Root(std::move(routine)), m_Chain{m_Root.m_Frame}, m_Host(host) {}

    bool IsRunning() const { return !m_Stopped && !HasLostAnObject(); }

    void Stop() {
        m_Stopped = true;
        if (m_Stepping) return;  // Its frames are on the call stack; Step discards them.
        m_Chain.clear();
        m_Root.Discard();
    }

    void Step() {
        m_Stepping = true;
        // By the handle it holds: the host lies anywhere in the heap, and most steps would touch it for nothing else.
        const bool sound = Faults::Guard(m_Host.GetHandle(), [this] {
            while (IsRunning() && IsWaitOver()) Resume();
        });
        m_Stepping = false;
        if (!sound || !IsRunning()) Stop();
    }

private:
    bool HasLostAnObject() const {
        if (!m_Host && !m_Host.IsNull()) return true;
        return std::ranges::any_of(m_Chain, [](auto frame) { return frame.promise().self.IsGone(); });
    }

    bool IsWaitOver() {
        Wait* wait = m_Chain.back().promise().wait;
        if (!wait) return true;
        if (wait->kind == Wait::Kind::Condition) return wait->condition() && IsRunning();
        if (m_WaitFrame == Time::FrameCount()) return false;
        m_Waited += wait->kind == Wait::Kind::GameTime ? Time::Delta() : Time::UnscaledDelta();
        return !(m_Waited < wait->seconds);
    }

    void Resume() {
        const auto frame = m_Chain.back();
        Routine::Promise& promise = frame.promise();
        promise.wait = nullptr;
        frame.resume();
        m_Waited = 0;
        m_WaitFrame = Time::FrameCount();

        if (promise.child) {
            m_Chain.push_back(std::exchange(promise.child, nullptr)->m_Frame);
        } else if (frame.done()) {
            m_Chain.pop_back();
            m_Stopped |= m_Chain.empty();
            // An awaited routine's exception is rethrown in its parent, unless that will never resume.
            if (promise.error && !IsRunning()) std::rethrow_exception(promise.error);
        }
    }

    Routine m_Root;
    std::vector<std::coroutine_handle<Routine::Promise>> m_Chain;
    Ref<const Object> m_Host;
    float m_Waited = 0;
    int m_WaitFrame = 0;
    bool m_Stopped = false;
    bool m_Stepping = false;
};

namespace {

struct Scheduler {
    std::vector<std::shared_ptr<RoutineRunner>> runners;
};

}  // namespace

bool RoutineHandle::IsRunning() const {
    const auto runner = m_Runner.lock();
    return runner && runner->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto runner = m_Runner.lock()) runner->Stop();
}

Wait RoutineHandle::operator co_await() const {
    return Until([handle = *this] { return !handle.IsRunning(); });
}

RoutineHandle Routines::Start(Routine routine, const Object* host) {
    const RoutineHandle handle = Prepare(std::move(routine), host);
    Begin(handle);
    return handle;
}

RoutineHandle Routines::Prepare(Routine routine, const Object* host) {
    auto& runners = PerRun<Scheduler>().runners;
    return RoutineHandle(runners.emplace_back(std::make_shared<RoutineRunner>(std::move(routine), host)));
}

void Routines::Begin(const RoutineHandle& handle) {
    handle.m_Runner.lock()->Step();
}

void Routines::Step() {
    auto& runners = PerRun<Scheduler>().runners;
    for (std::size_t i = 0, count = runners.size(); i < count; ++i) runners[i]->Step();

    // Discarding a frame runs its destructors, so stop the finished ones before the list is rearranged.
    for (std::size_t i = 0; i < runners.size(); ++i) {
        if (!runners[i]->IsRunning()) runners[i]->Stop();
    }
    std::erase_if(runners, [](const auto& runner) { return !runner->IsRunning(); });
}

void Routines::StopAll() {
    for (const auto& runner : std::exchange(PerRun<Scheduler>().runners, {})) runner->Stop();
}

}  // namespace Engine
