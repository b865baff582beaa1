/*
 * Guards the analytics back end with a flag kept per run: every call that sends something checks
 * it first and returns silently while it is unset. Initialize sets it, and later calls of
 * Initialize do nothing.
 */
#include "services/analytics/QBackendAnalytics.h"

#include "framework/debug/Debug.h"
#include "services/BackEnds.h"

namespace Orvik::Service {

namespace {

struct State {
    bool initialized = false;
};

AnalyticsService& Analytics() {
    return *BackEnds::Get().analytics;
}

}  // namespace

void QBackendAnalytics::Initialize() {
    if (initialized()) return;
    Analytics().SetCollectionEnabled(true);
    // Must come before the login event, since LogEvent drops whatever arrives while the flag is
    // unset.
    PerRun<State>().initialized = true;
    LogEvent(AnalyticsService::kLoginEvent);
}

bool QBackendAnalytics::initialized() {
    return PerRun<State>().initialized;
}

void QBackendAnalytics::LogEvent(const std::string& name, const List<AnalyticsParameter>& parameters) {
    if (!initialized()) return;
    Debug::Log("LogEvent_" + name);
    Analytics().LogEvent(name, parameters);
}

void QBackendAnalytics::SetUserProperty(const std::string& name, const std::string& property) {
    if (!initialized()) return;
    Debug::Log("SetUserProperty_" + name + "_" + property);
    Analytics().SetUserProperty(name, property);
}

void QBackendAnalytics::SetUserId(const std::string& id) {
    if (initialized()) Analytics().SetUserId(id);
}

}  // namespace Orvik::Service
