/*
 * Keeps two time sources and hands both to the timers about once a second. Server time is one
 * answer of the time service carried forward by the unscaled app clock; time since boot is the
 * device's UTC plus a stored offset. Losing focus marks both as out of date and regaining it
 * measures them again, so the flags, not the stored values, decide when to renew.
 */
#include "data/timers/TimerTaskManager.h"

#include "data/timers/TimerTask.h"
#include "engine/platform/Clock.h"
#include "framework/net/WebServices.h"
#include "framework/platform/QNative.h"
#include "framework/time/TimeHelper.h"
#include "framework/waits/WaitUtil.h"

namespace Orvik::Pattern::Data {

namespace {

/// Both clocks are read from the start of 2017.
std::int64_t MillisecondsSinceDayZero(DateTime time) {
    return (time - DateTime(2017, 1, 1)).Ticks() / TimeSpan::kTicksPerMillisecond;
}

}  // namespace

TimerTaskManager::TimerTaskManager() {
    SyncTimers();
    WaitUtil::AddUpdate(this);
}

void TimerTaskManager::AddTimerTask(TimerTask& timer) {
    if (!m_TimerTasks.Contains(&timer)) m_TimerTasks.push_back(timer);
}

DateTime TimerTaskManager::GetNow() const {
    return GetNowInServer().value_or(Clock::UtcNow());
}

std::optional<DateTime> TimerTaskManager::GetNowInServer() const {
    if (!m_StartServerTime) return std::nullopt;
    // With 12:00:00 answered at 40 s of app time, a call at 100 s gives 12:01:00, whatever the
    // device's clock was set to meanwhile.
    return m_StartServerTime->AddSeconds(Time::UnscaledElapsed() - m_AppTimeWhenGetServerTime);
}

double TimerTaskManager::GetSecondsTillMidNight() const {
    return TimeHelper::GetSecondsTillMidNight(GetNow());
}

std::int64_t TimerTaskManager::GetCurrentServerSeconds() {
    SyncTimeServer();
    const std::optional<DateTime> now = GetNowInServer();
    return now ? MillisecondsSinceDayZero(*now) / 1000 : 0;
}

std::int64_t TimerTaskManager::GetSecondsSinceBoot() const {
    return (m_LocalMilisSecondsSinceBoot + MillisecondsSinceDayZero(Clock::UtcNow())) / 1000;
}

void TimerTaskManager::SyncTimers() {
    SyncTimeLocal();
    SyncTimeServer();
}

void TimerTaskManager::OnApplicationFocus(bool focused) {
    if (focused) return SyncTimers();
    m_LocalTimeSynced = false;
    m_TimeServerFetched = false;
}

void TimerTaskManager::SyncTimeLocal() {
    if (std::exchange(m_LocalTimeSynced, true)) return;
    // With 5,000 ms since boot at 1,000,000 ms of UTC the offset is -995,000; at 1,003,000 ms it
    // gives 8,000 ms, hence 8 s.
    m_LocalMilisSecondsSinceBoot = QNative::getMillisSinceBoot() - MillisecondsSinceDayZero(Clock::UtcNow());
}

void TimerTaskManager::SyncTimeServer() {
    // The order matters: once the time is known the exchange is skipped, or it would mark as under
    // way a request that is not sent.
    if (m_TimeServerFetched || std::exchange(m_FetchingTimeServer, true)) return;
    WebServices::RequestTime(Bind(this, &TimerTaskManager::OnServerAnswer));
}

// A failed answer keeps the earlier start time, so GetNowInServer runs on from it while the next
// tick asks again.
void TimerTaskManager::OnServerAnswer(std::optional<DateTime> time) {
    m_FetchingTimeServer = false;
    m_TimeServerFetched = time.has_value();
    if (time) {
        m_StartServerTime = time;
        m_AppTimeWhenGetServerTime = Time::UnscaledElapsed();
    }
    OnFetched.Raise(m_TimeServerFetched);
}

void TimerTaskManager::Update(float unscaledDeltaTime) {
    if (m_TimerTasks.empty()) return;
    m_SecondsElapsed += unscaledDeltaTime;
    if (m_SecondsElapsed < 1) return;
    // The remainder is kept: 1.3 leaves 0.3 towards the next tick, and 2.5 leaves 1.5, so the next
    // frame ticks again.
    m_SecondsElapsed -= 1;

    const std::int64_t serverSeconds = GetCurrentServerSeconds();
    const std::int64_t bootSeconds = GetSecondsSinceBoot();
    m_TimerTasks.RemoveIf([](const Ref<TimerTask>& timer) { return !timer || !timer->IsRunning(); });
    // From the end, so that timers which a completion starts wait for the next tick.
    for (int i = m_TimerTasks.Count() - 1; i >= 0; --i) {
        TimerTask& timer = *m_TimerTasks[i];
        Faults::Guard(&timer, [&] { timer.Update(serverSeconds, bootSeconds); });
    }
}

}  // namespace Orvik::Pattern::Data
