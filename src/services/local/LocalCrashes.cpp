#include "services/local/LocalCrashes.h"

namespace Orvik::Service {

void LocalCrashes::SetCustomKey(const std::string& key, const std::string& value) {
    Record({{"crashKey", key}, {"value", value}});
    m_Keys[key] = value;
}

void LocalCrashes::SetUserId(const std::string& id) {
    Record({{"crashUserId", id}});
}

void LocalCrashes::Log(const std::string& message) {
    Record({{"crashLog", message}});
}

void LocalCrashes::LogException(const std::exception& exception) {
    Json keys = Json::MakeObject();
    for (const auto& [key, value] : m_Keys) keys.Set(key, value);
    Record({{"exception", exception.what()}, {"keys", keys}});
}

void LocalCrashes::Record(EventLog::Record record) const {
    if (behaviour == Behaviour::Fail) throw std::runtime_error("The crash service is down");
    if (behaviour == Behaviour::Work) EventLog::Get().Append(record);
}

}  // namespace Orvik::Service
