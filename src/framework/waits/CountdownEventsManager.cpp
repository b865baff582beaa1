#include "framework/waits/CountdownEventsManager.h"

namespace Orvik::Common {

namespace {

/// Answers whether the countdown goes on.
bool Advance(WaitUtil::CountdownEvent& countdown, float pauseGap) {
    if (countdown.doSomething == nullptr) throw std::logic_error("a countdown has no action");
    if (!countdown.doSomething) return false;  // Its receiver has been destroyed.

    countdown.AddElapsedTime(countdown.unscaledTime ? pauseGap + Time::UnscaledDelta() : Time::Delta());
    if (!countdown.breakCondition()) {
        if (!countdown.IsTimeOut()) return true;
        countdown.doSomething(countdown.Elapsed() - countdown.waitTime);
    }
    if (countdown.autoRestart) countdown.Restart();
    return countdown.autoRestart;
}

}  // namespace

void CountdownEventsManager::LateUpdate() {
    const float pauseGap = TakePauseGap();
    m_CountdownEvents.Tick([pauseGap](const Countdown& countdown) { return Advance(*countdown, pauseGap); });
}

void CountdownEventsManager::OnAppPause(bool paused) {
    // With nothing pending there may be no tick for a long while, and the gap would be charged to a later countdown.
    if (!paused && !IsEmpty()) m_TimeBeforePause = Time::UnscaledElapsed();
}

/// The time between the return from a pause and this frame, whose own delta must not count twice.
float CountdownEventsManager::TakePauseGap() {
    const double resumed = std::exchange(m_TimeBeforePause, 0);
    if (resumed <= 0) return 0;
    return std::max(static_cast<float>(Time::UnscaledElapsed() - resumed) - Time::UnscaledDelta(), 0.0f);
}

}  // namespace Orvik::Common
