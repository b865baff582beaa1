#pragma once

#include "engine/core/OrderedMap.h"
#include "services/analytics/CrashService.h"
#include "services/local/EventLog.h"
#include "services/local/LocalBackEnd.h"

namespace Orvik::Service {

/// Writes to the event log as things happen, so that after a crash its last lines are the report.
class LocalCrashes : public CrashService, public LocalBackEnd {
public:
    void SetCustomKey(const std::string& key, const std::string& value) override;
    void SetUserId(const std::string& id) override;
    void Log(const std::string& message) override;
    void LogException(const std::exception& exception) override;

    const OrderedMap<std::string, std::string>& Keys() const { return m_Keys; }

private:
    void Record(EventLog::Record record) const;

    OrderedMap<std::string, std::string> m_Keys;
};

}  // namespace Orvik::Service
