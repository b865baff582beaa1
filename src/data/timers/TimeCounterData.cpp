/*
 * Keeps the start date and the duration, and works out the time left from the clocks whenever it
 * is asked. Start, or a load with time left, also registers a countdown under the instance id,
 * which reports the end.
 */
#include "data/timers/TimeCounterData.h"

#include "engine/platform/Clock.h"
#include "framework/time/TimeHelper.h"
#include "framework/waits/WaitUtil.h"

namespace Orvik::Pattern::Data {

TimeCounterData::TimeCounterData(int id) : DataGroup(id) {
    TimeHelper::CheckServerTime(nullptr);
}

void TimeCounterData::Start(std::int64_t seconds) {
    const std::optional<DateTime> serverTime = TimeHelper::GetServerTime();
    m_Duration.SetValue(seconds);
    m_LocalStart.SetValue(serverTime.value_or(Clock::UtcNow()));
    m_ServerStart.SetValue(serverTime);
    Register();
}

void TimeCounterData::Stop() {
    // The saved dates stay, so the time left goes on falling.
    WaitUtil::RemoveCountdownEvent(InstanceId());
}

void TimeCounterData::Finish() {
    Stop();
    m_OnFinished(GetRemainSeconds());
}

double TimeCounterData::GetRemainSeconds() {
    if (m_LocalStart.IsNullOrEmpty()) return 0;
    TimeSpan passed = Clock::UtcNow() - *m_LocalStart.Value();
    if (const std::optional<DateTime> serverTime = TimeHelper::GetServerTime()) {
        // The server's time was unknown at the start, so the start is worked back: with 40 seconds
        // passed and the server at 12:00:40, it becomes 12:00:00. Later calls measure from there
        // whenever the server's time is known.
        if (m_ServerStart.IsNullOrEmpty()) m_ServerStart.SetValue(*serverTime - passed);
        passed = *serverTime - *m_ServerStart.Value();
    }
    // 60 seconds with 75 passed give -15.
    return static_cast<double>(m_Duration.Value()) - passed.TotalSeconds();
}

void TimeCounterData::Register() {
    const auto countdown = MakeShared<WaitUtil::CountdownEvent>(InstanceId());
    countdown->waitTime = static_cast<float>(GetRemainSeconds());
    countdown->unscaledTime = true;
    countdown->doSomething = Bind(this, [this](float) { m_OnFinished(GetRemainSeconds()); });
    WaitUtil::Start(countdown);
}

void TimeCounterData::Load(std::string_view baseKey, const std::string& saverIdString) {
    DataGroup::Load(baseKey, saverIdString);
    if (IsRunning()) Register();
}

void TimeCounterData::OnApplicationPaused(bool paused) {
    DataGroup::OnApplicationPaused(paused);
    TimeHelper::CheckServerTime(nullptr);
}

}  // namespace Orvik::Pattern::Data
