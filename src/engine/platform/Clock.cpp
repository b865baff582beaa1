/*
 * Answers questions about time from the system's clocks or, once `UseVirtual` has filled one
 * shared record, from that record. The virtual readings stand still until `Advance`, `SetUtcNow`
 * or `Reboot` changes them.
 */
#include "engine/platform/Clock.h"

#include <cmath>
#include <ctime>

namespace Engine::Clock {
namespace {

struct VirtualClocks {
    DateTime utc;
    TimeSpan utcOffset;
    TimeSpan sinceBoot;
};

// The device outlives a run of the game, so this is no per-run state.
std::optional<VirtualClocks> virtualClocks;

TimeSpan Read(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    // Takes a tick as 100 nanoseconds and drops the rest: 250 ns count as 2 ticks.
    return TimeSpan(time.tv_sec * TimeSpan::kTicksPerSecond + time.tv_nsec / 100);
}

}  // namespace

DateTime UtcNow() {
    return virtualClocks ? virtualClocks->utc : DateTime::UnixEpoch() + Read(CLOCK_REALTIME);
}

DateTime Now() {
    const DateTime utc = UtcNow();
    return utc + UtcOffset(utc);
}

TimeSpan UtcOffset(DateTime utc) {
    if (virtualClocks) return virtualClocks->utcOffset;
    // The offset is looked up for the given instant, not for today, so daylight saving time is
    // respected.
    const time_t seconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond;
    tm local{};
    localtime_r(&seconds, &local);
    return TimeSpan(local.tm_gmtoff * TimeSpan::kTicksPerSecond);
}

int64_t MillisecondsSinceBoot() {
    return (virtualClocks ? virtualClocks->sinceBoot : Read(CLOCK_BOOTTIME)).Ticks() / TimeSpan::kTicksPerMillisecond;
}

void UseVirtual(DateTime utc, TimeSpan utcOffset) {
    virtualClocks = {utc, utcOffset, TimeSpan::FromHours(1)};
}

void UseReal() {
    virtualClocks.reset();
}

bool IsVirtual() {
    return virtualClocks.has_value();
}

void Advance(double seconds) {
    if (!virtualClocks) return;
    // Rounded once to whole ticks, so that both clocks move by exactly the same span.
    const TimeSpan span(std::llround(seconds * TimeSpan::kTicksPerSecond));
    virtualClocks->utc = virtualClocks->utc + span;
    virtualClocks->sinceBoot = virtualClocks->sinceBoot + span;
}

void SetUtcNow(DateTime utc) {
    // Throws `std::bad_optional_access` while the clocks are real.
    virtualClocks.value().utc = utc;
}

void Reboot() {
    virtualClocks.value().sinceBoot = {};
}

}  // namespace Engine::Clock
