#pragma once

#include "framework/Namespaces.h"

namespace Orvik::Common {

/// A countdown in seconds that its owner advances by hand. A new one is not running.
class MiscTimer {
public:
    /// A time of 0 or less finishes it without calling `onFinished`.
    void Start(float targetTime);

    /// It runs out once the elapsed time exceeds the target; reaching it is not enough.
    void Update(float deltaTime);
    void UpdateWithTimeScale(float deltaTime) { Update(deltaTime * Time::Scale()); }

    /// Calls `onFinished` whether or not it was running.
    void Finish();

    /// Back to zero, with no call.
    void Stop();

    bool IsRunning() const { return m_State == State::Running; }
    bool IsFinished() const { return m_State == State::Finished; }
    float RemainTime() const { return timeTarget - m_ElapsedTime; }
    float GetElapsedTime() const { return m_ElapsedTime; }
    void SetElapsedTime(float seconds) { m_ElapsedTime = seconds; }

    Action<> onFinished;
    float timeTarget = 0;

private:
    enum class State { Idle, Running, Finished };

    State m_State = State::Finished;
    float m_ElapsedTime = 0;
};

}  // namespace Orvik::Common
