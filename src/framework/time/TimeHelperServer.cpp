#include "engine/platform/Clock.h"
#include "framework/net/WebServices.h"
#include "framework/time/TimeHelper.h"

namespace Orvik::Common::TimeHelper {

namespace {

/// The first that fits wins, so "12:30:00" with no designator is half past midnight.
constexpr std::string_view kReplyPatterns[] = {
    "MM/dd/yyyy hh:mm:ss",        "MM/dd/yyyy HH:mm:ss", "MM/dd/yyyy hh:mm:ss tt",
    "MM/dd/yyyy hh:mm:ss tt zzz", "MM/dd/yyyy hh:mm",    "MM/dd/yyyy HH:mm",
};

struct ServerClock {
    std::optional<DateTime> startServerTime;
    double appTimeWhenGetServerTime = 0;
    bool checkingTime = false;
};

}  // namespace

void CheckServerTime(Action<bool> onFinished) {
    ServerClock& clock = PerRun<ServerClock>();
    if (clock.startServerTime) return onFinished(true);
    if (std::exchange(clock.checkingTime, true)) return;

    WebServices::RequestTime([onFinished](std::optional<DateTime> time) {
        PerRun<ServerClock>() = {.startServerTime = time, .appTimeWhenGetServerTime = Time::UnscaledElapsed()};
        onFinished(time.has_value());
    });
}

std::optional<DateTime> GetServerTime() {
    const ServerClock& clock = PerRun<ServerClock>();
    if (!clock.startServerTime) return std::nullopt;
    return clock.startServerTime->AddSeconds(Time::UnscaledElapsed() - clock.appTimeWhenGetServerTime);
}

bool TryParse(std::string_view serverTime, DateTime& time) {
    const TimeSpan localOffset = Clock::UtcOffset(Clock::UtcNow());
    std::optional<DateTime> parsed;
    for (const std::string_view pattern : kReplyPatterns) {
        if (!parsed) parsed = DateTime::ParseExact(serverTime, pattern, localOffset);
    }
    time = parsed.value_or(DateTime::MinValue());
    return parsed.has_value();
}

}  // namespace Orvik::Common::TimeHelper
