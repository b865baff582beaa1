#pragma once

#include "services/analytics/AnalyticsService.h"
#include "services/local/EventLog.h"
#include "services/local/LocalBackEnd.h"

namespace Orvik::Service {

/// Writes to the event log. Nothing leaves the machine.
class LocalAnalytics : public AnalyticsService, public LocalBackEnd {
public:
    void SetCollectionEnabled(bool enabled) override { m_Collecting = enabled; }
    void LogEvent(const std::string& name, const List<AnalyticsParameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetUserId(const std::string& id) override;

    /// The parameters, as a JSON object, of each logged event of that name.
    static List<Json> Events(std::string_view name);

private:
    void Record(EventLog::Record record) const;

    bool m_Collecting = false;
};

}  // namespace Orvik::Service
