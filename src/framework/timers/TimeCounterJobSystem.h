#pragma once

#include "framework/Namespaces.h"
#include "framework/timers/CountdownJob.h"

namespace Orvik::Common {

/// Many countdowns advanced as one batch. Its owner calls `Schedule` and then `Collect` in each frame.
class TimeCounterJobSystem {
public:
    /// Is given the counter's id, its target time, and whether it loops.
    using Callback = Action<int, float, bool>;

    static TimeCounterJobSystem& Instance() { return PerRun<TimeCounterJobSystem>(); }

    /// For an id in use, only the target and the loop flag change.
    void Register(int id, float timeTarget, bool loop, Callback onFinished);

    /// Chooses a free id, and returns it.
    int Register(float timeTarget, bool loop, Callback onFinished);

    /// With no call.
    void Stop(int id);

    // These take effect at the next `Collect`.
    void Finish(int id);
    void FinishAll();

    void Schedule(float deltaTime);

    /// Calls back the finished counters, newest first.
    void Collect();

    void Dispose();

    // For the owner to raise: the system itself reports through each counter's callback.
    Event<int, float> onTimeCounterUpdated;
    Event<int> onTimeCounterFinished;

private:
    struct InputData {
        int id = 0;
        float timeTarget = 0;
        bool loop = false;
    };

    using OutputData = CountdownJob::Results;

    struct Counter {
        InputData input;
        OutputData output;
        Callback onFinished;
    };

    int IndexOf(int id) const;
    void RemoveAt(int index);

    List<Counter> m_Counters;
    List<int> m_RemovedIds;
    int m_AutoIncrementId = 0;
};

}  // namespace Orvik::Common
