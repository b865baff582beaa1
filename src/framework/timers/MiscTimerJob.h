#pragma once

#include <optional>

#include "framework/timers/CountdownJob.h"
#include "framework/timers/MiscTimer.h"

namespace Orvik::Common {

/// A timer that counts the frame's game time through a job. It can be updated between `Init` and `Destroy`.
class MiscTimerJob : public MiscTimer {
public:
    void Init() { m_Results.emplace(); }
    void Destroy() { m_Results.reset(); }

    void Update(float /*ignored*/) {
        if (!IsRunning()) return;
        CountdownJob::Results& results = m_Results.value() = {GetElapsedTime(), false};
        CountdownJob{Time::Delta(), timeTarget, results}.Execute();
        SetElapsedTime(results.elapsedTime);
        if (results.finished) Finish();
    }

private:
    std::optional<CountdownJob::Results> m_Results;
};

}  // namespace Orvik::Common
