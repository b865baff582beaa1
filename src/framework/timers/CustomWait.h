#pragma once

#include "framework/waits/ConditionalDelegate.h"

namespace Orvik::Common {

/// A wait in game time that tells its progress. It ends silently when it is killed or destroyed.
class CustomWait : public Object {
public:
    void Run();
    void Kill();
    void Dispose() { Kill(); }

    bool IsRunning() const { return m_Running; }
    float RemainTime() const { return m_RemainTime; }
    float GetProgress() const { return 1 - m_RemainTime / waitTime; }

    Action<> onStart;
    Action<> onComplete;

    /// Kills the wait.
    ConditionalDelegate breakCondition;

    /// For the owner to call: the wait itself never does.
    Action<> onBreak;

    float waitTime = 0;

    /// Seconds that count as already waited.
    float offsetTime = 0;

private:
    Routine IEWait();

    RoutineHandle m_Routine;
    float m_RemainTime = 0;
    bool m_Running = false;
};

}  // namespace Orvik::Common
