#pragma once

#include "data/save/DataGroup.h"
#include "data/save/fields/ValueData.h"

namespace Orvik::Pattern::Data {

/// A saved countdown that keeps the date of its start, by the server's clock when that is known.
class TimeCounterData : public DataGroup {
public:
    explicit TimeCounterData(int id);

    void Start(std::int64_t seconds);
    /// Only cancels the report of its end.
    void Stop();
    /// Reports its end now.
    void Finish();

    bool IsRunning() { return GetRemainSeconds() > 0; }
    /// Negative once it is over; 0 if it never started.
    double GetRemainSeconds();

    /// Is given the seconds left.
    void SetListener(Action<double> onFinished) { m_OnFinished = std::move(onFinished); }

    void Load(std::string_view baseKey, const std::string& saverIdString) override;
    void OnApplicationPaused(bool paused) override;

private:
    void Register();

    DateTimeData& m_LocalStart = AddData<DateTimeData>(0);
    DateTimeData& m_ServerStart = AddData<DateTimeData>(1);
    LongData& m_Duration = AddData<LongData>(2);
    Action<double> m_OnFinished;
};

}  // namespace Orvik::Pattern::Data
