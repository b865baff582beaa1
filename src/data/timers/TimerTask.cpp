/*
 * Counts saved seconds down by two clocks. Update first counts by the server's clock, if it is
 * known, from the last pair of server reading and seconds left, and then lets the boot clock count
 * what has not been covered. A task with no seconds left is not running, and updates or changes to
 * it are ignored.
 */
#include "data/timers/TimerTask.h"

#include "data/timers/TimerTaskManager.h"

namespace Orvik::Pattern::Data {

namespace {

/// Thirty years. Only a damaged save holds more.
constexpr std::int64_t kLongestCountdown = 30LL * 365 * 24 * 3600;

}  // namespace

void TimerTask::Start(std::int64_t seconds) {
    TimerTaskManager& manager = TimerTaskManager::Instance();
    m_TaskDurationSeconds.SetValue(seconds);
    m_RemainSeconds.SetValue(seconds);
    m_ServerRemainSeconds.SetValue(seconds);
    m_ServerSeconds.SetValue(manager.GetCurrentServerSeconds());
    m_LocalSeconds.SetValue(manager.GetSecondsSinceBoot());
    manager.AddTimerTask(*this);
}

void TimerTask::Stop() {
    // The duration is kept, so the completion can still read it.
    for (LongData* field : {&m_RemainSeconds, &m_LocalSeconds, &m_ServerRemainSeconds, &m_ServerSeconds}) {
        field->SetValue(0);
    }
}

void TimerTask::Finished() {
    // Read before Stop clears it. Stop in turn comes before the report, so a listener may start
    // the task again without having that undone.
    const std::int64_t remainSeconds = RemainSeconds();
    Stop();
    m_OnCompleted(*this, remainSeconds);
}

void TimerTask::PassSeconds(std::int64_t seconds) {
    if (!IsRunning()) return;
    // With 10 seconds left, passing 15 leaves -5, and the completion is given -5.
    AddSeconds(-seconds);
    if (!IsRunning()) Finished();
}

void TimerTask::AddSeconds(std::int64_t seconds) {
    if (!IsRunning()) return;
    m_RemainSeconds.SetValue(RemainSeconds() + seconds);
    // Both counts must move together, because CountByServer computes the seconds left from this
    // one and would undo a change made only to the other.
    m_ServerRemainSeconds.SetValue(m_ServerRemainSeconds.Value() + seconds);
}

void TimerTask::SetRemainSeconds(std::int64_t seconds) {
    if (!IsRunning()) return;
    m_TaskDurationSeconds.SetValue(seconds);
    m_RemainSeconds.SetValue(seconds);
    m_ServerRemainSeconds.SetValue(seconds);
    // A value of 0 or less ends the task at once.
    if (!IsRunning()) Finished();
}

void TimerTask::Update(std::int64_t serverSeconds, std::int64_t bootSeconds) {
    if (!IsRunning()) return;
    if (serverSeconds > 0) CountByServer(serverSeconds, bootSeconds);
    // After a count by the server, the saved boot reading equals this one, so the step is 0 and no
    // second is counted twice.
    CountByBoot(bootSeconds);
    if (!IsRunning()) Finished();
}

void TimerTask::CountByServer(std::int64_t serverSeconds, std::int64_t bootSeconds) {
    // Also when no whole second has passed: the two clocks turn over at different moments, and ticks that come
    // quickly, as they do after a suspension, would count each second on both.
    const std::int64_t last = m_ServerSeconds.Value();
    // With 100 seconds left at server second 1000, a reading of 1030 leaves 70. This needs an
    // earlier reading, and a server clock that has not gone back.
    if (last > 0 && serverSeconds >= last) {
        m_RemainSeconds.SetValue(m_ServerRemainSeconds.Value() - (serverSeconds - last));
        m_LocalSeconds.SetValue(bootSeconds);
    }
    m_ServerRemainSeconds.SetValue(RemainSeconds());
    m_ServerSeconds.SetValue(serverSeconds);
}

void TimerTask::CountByBoot(std::int64_t bootSeconds) {
    // Without an earlier reading, counting starts from this moment.
    if (Seconds() <= 0) m_LocalSeconds.SetValue(bootSeconds);
    // A reading below the last one means that the device was restarted. Only the time since then
    // is known: after 5000, a reading of 40 counts 40 seconds.
    const bool rebooted = bootSeconds < Seconds();
    const std::int64_t step = rebooted ? bootSeconds : bootSeconds - Seconds();
    if (step <= 0) return;
    m_LocalSeconds.SetValue(bootSeconds);
    m_RemainSeconds.SetValue(RemainSeconds() - step);
}

void TimerTask::Load(std::string_view baseKey, const std::string& saverIdString) {
    DataGroup::Load(baseKey, saverIdString);
    Resume();
}

void TimerTask::Reload() {
    DataGroup::Reload();
    Resume();
}

void TimerTask::Resume() {
    for (LongData* count : {&m_RemainSeconds, &m_ServerRemainSeconds}) {
        // A negative count becomes 0, so the task comes back stopped and reports nothing.
        count->SetValue(std::clamp<std::int64_t>(count->Value(), 0, kLongestCountdown));
    }
    if (IsRunning()) TimerTaskManager::Instance().AddTimerTask(*this);
}

}  // namespace Orvik::Pattern::Data
