#pragma once

#include "data/save/DataGroup.h"
#include "data/save/fields/ValueData.h"

namespace Orvik::Pattern::Data {

/// A saved countdown in whole seconds, which runs on while the game is closed. The server's clock decides whenever
/// it is known; until then the device's time since boot counts.
class TimerTask : public DataGroup {
public:
    /// Is given the seconds left: 0, or less when the end is noticed late.
    using Completion = Action<TimerTask&, std::int64_t>;

    explicit TimerTask(int id) : DataGroup(id) {}

    void Start(std::int64_t seconds);
    void Stop();
    /// Stops, and reports the completion.
    void Finished();

    // These do nothing unless it is running.
    void PassSeconds(std::int64_t seconds);
    void AddSeconds(std::int64_t seconds);
    void SetRemainSeconds(std::int64_t seconds);

    /// Not saved: its owner sets it again in every run.
    void SetOnComplete(Completion action) { m_OnCompleted = std::move(action); }

    bool IsRunning() const { return RemainSeconds() > 0; }
    std::int64_t RemainSeconds() const { return m_RemainSeconds.Value(); }
    std::int64_t TaskDurationSeconds() const { return m_TaskDurationSeconds.Value(); }
    /// The boot clock's reading when it last counted.
    std::int64_t Seconds() const { return m_LocalSeconds.Value(); }

    /// Counts up to these readings of the two clocks. The server's is 0 while it is not known.
    void Update(std::int64_t serverSeconds, std::int64_t bootSeconds);

    void Load(std::string_view baseKey, const std::string& saverIdString) override;
    void Reload() override;

private:
    void Resume();
    void CountByServer(std::int64_t serverSeconds, std::int64_t bootSeconds);
    void CountByBoot(std::int64_t bootSeconds);

    LongData& m_RemainSeconds = AddData<LongData>(0);
    LongData& m_LocalSeconds = AddData<LongData>(1);
    LongData& m_ServerRemainSeconds = AddData<LongData>(2);
    LongData& m_ServerSeconds = AddData<LongData>(3);
    LongData& m_TaskDurationSeconds = AddData<LongData>(4);
    Completion m_OnCompleted;
};

}  // namespace Orvik::Pattern::Data
