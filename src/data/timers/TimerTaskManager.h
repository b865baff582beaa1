#pragma once

#include "engine/core/DateTime.h"
#include "framework/waits/IUpdate.h"

namespace Orvik::Pattern::Data {

class TimerTask;

/// The game clock. Once a second it advances every running TimerTask.
class TimerTaskManager : public IUpdate {
public:
    /// Asks the time service, and joins the frame.
    TimerTaskManager();

    static TimerTaskManager& Instance() { return PerRun<TimerTaskManager>(); }

    void AddTimerTask(TimerTask& timer);

    /// The server's time when it is known, else the device's UTC.
    DateTime GetNow() const;
    std::optional<DateTime> GetNowInServer() const;
    double GetSecondsTillMidNight() const;

    /// Whole seconds since 2017 began by the server's clock, or 0. Asks the service again while that is not known.
    std::int64_t GetCurrentServerSeconds();
    std::int64_t GetSecondsSinceBoot() const;

    bool TimeServerFetched() const { return m_TimeServerFetched; }
    bool FetchingTimeServer() const { return m_FetchingTimeServer; }

    /// Renews whichever of the two clocks is not in step.
    void SyncTimers();
    void OnApplicationFocus(bool focused);

    void Update(float unscaledDeltaTime) override;

    /// After every answer of the time service, with whether it told the time.
    Event<bool> OnFetched;

private:
    void SyncTimeLocal();
    void SyncTimeServer();
    void OnServerAnswer(std::optional<DateTime> time);

    List<Ref<TimerTask>> m_TimerTasks;
    bool m_LocalTimeSynced = false;
    /// Added to the device's UTC, counted from day zero, it gives the time since boot.
    std::int64_t m_LocalMilisSecondsSinceBoot = 0;
    bool m_TimeServerFetched = false;
    bool m_FetchingTimeServer = false;
    std::optional<DateTime> m_StartServerTime;
    double m_AppTimeWhenGetServerTime = 0;
    /// Gathered towards the next tick.
    float m_SecondsElapsed = 0;
};

}  // namespace Orvik::Pattern::Data
