#pragma once

#include "framework/waits/CountdownEvent.h"
#include "framework/waits/TickList.h"

namespace Orvik::Common {

/// Pending countdowns. Its owner calls `LateUpdate` once a frame.
class CountdownEventsManager {
public:
    using Countdown = Shared<WaitUtil::CountdownEvent>;

    void Register(Countdown countdown) { m_CountdownEvents.AddOrReplace(std::move(countdown)); }
    void UnRegister(int id) { m_CountdownEvents.RemoveId(id); }
    void UnRegister(const Countdown& countdown) { m_CountdownEvents.Remove(countdown); }
    void Clear() { m_CountdownEvents.Clear(); }
    bool IsEmpty() const { return m_CountdownEvents.IsEmpty(); }

    /// Newest first. A countdown whose action throws stays, and ends the pass.
    void LateUpdate();
    void OnAppPause(bool paused);

private:
    float TakePauseGap();

    TickList<Countdown> m_CountdownEvents;

    /// The unscaled clock when the game came back from a pause; 0 for none.
    double m_TimeBeforePause = 0;
};

}  // namespace Orvik::Common
