#pragma once

#include "framework/waits/ConditionalDelegate.h"

namespace Orvik::Common::WaitUtil {

/// An action that is due after some seconds. Made with MakeShared, as its owner and its manager both hold it.
class CountdownEvent : public std::enable_shared_from_this<CountdownEvent> {
public:
    explicit CountdownEvent(int id = 0) : id(id) {}

    float Elapsed() const { return m_Elapsed; }
    float Remain() const { return std::max(waitTime - m_Elapsed, 0.0f); }
    bool IsTimeOut() const { return m_Elapsed >= waitTime; }
    void AddElapsedTime(float seconds) { m_Elapsed += seconds; }
    void Restart() { m_Elapsed = 0; }

    /// For the owner's use: it plays no part in the timing.
    float ElapsedOffset() const { return m_ElapsedOffset; }
    void SetElapsedOffset(float seconds) { m_ElapsedOffset = seconds; }

    void SetId(int newId) { id = newId; }

    /// Starts it from zero on the persistent mediator.
    void Run();

    /// Copies everything but `autoRestart`.
    void Set(const CountdownEvent& other);

    /// Starting a countdown replaces a pending one with the same id, unless that is 0.
    int id;

    /// Is given the seconds by which the wait was overrun.
    Action<float> doSomething;

    /// Ends the countdown without its action.
    ConditionalDelegate breakCondition;

    float waitTime = 0;
    bool unscaledTime = false;
    bool autoRestart = false;

private:
    float m_Elapsed = 0;
    float m_ElapsedOffset = 0;
};

}  // namespace Orvik::Common::WaitUtil
