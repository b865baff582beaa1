#include "services/local/LocalAnalytics.h"

namespace Orvik::Service {

void LocalAnalytics::LogEvent(const std::string& name, const List<AnalyticsParameter>& parameters) {
    Json values = Json::MakeObject();
    for (const AnalyticsParameter& parameter : parameters) {
        values.Set(parameter.name, std::visit([](const auto& value) { return Json(value); }, parameter.value));
    }
    Record({{"event", name}, {"parameters", values}});
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    Record({{"userProperty", name}, {"value", value}});
}

void LocalAnalytics::SetUserId(const std::string& id) {
    Record({{"userId", id}});
}

List<Json> LocalAnalytics::Events(std::string_view name) {
    List<Json> events;
    for (const Json& record : EventLog::Get().Read("event")) {
        if (record["event"].AsText() == name) events.push_back(record["parameters"]);
    }
    return events;
}

void LocalAnalytics::Record(EventLog::Record record) const {
    if (m_Collecting && behaviour == Behaviour::Work) EventLog::Get().Append(record);
}

}  // namespace Orvik::Service
