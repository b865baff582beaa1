/*
 * Passes each call to the crash back end through one helper, Forward, which swallows whatever is
 * thrown on the way, including by the lookup of the back end.
 */
#include "services/analytics/QCrashReport.h"

#include "services/BackEnds.h"
#include "services/analytics/CrashService.h"

namespace Orvik::Service {

namespace {

// Args is deduced from both the operation and the arguments, so their types must match exactly: a
// string literal where the operation takes std::string does not compile.
template <class... Args>
void Forward(void (CrashService::*operation)(const Args&...), const Args&... arguments) {
    try {
        (BackEnds::Get().crashes->*operation)(arguments...);
    } catch (...) {
        // Crash reporting must never be what breaks the game, whatever the service throws.
    }
}

}  // namespace

void QCrashReport::SetCustomKey(const std::string& key, const std::string& value) {
    Forward(&CrashService::SetCustomKey, key, value);
}

void QCrashReport::SetUserId(const std::string& identifier) {
    Forward(&CrashService::SetUserId, identifier);
}

void QCrashReport::Log(const std::string& message) {
    Forward(&CrashService::Log, message);
}

void QCrashReport::LogException(const std::exception& exception) {
    Forward(&CrashService::LogException, exception);
}

}  // namespace Orvik::Service
