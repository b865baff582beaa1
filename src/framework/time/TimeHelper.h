#pragma once

#include <optional>

#include "engine/core/DateTime.h"
#include "framework/Namespaces.h"

namespace Orvik::Common::TimeHelper {

// Server time

/// Asks the time service, unless it has already answered in this run. A caller that finds a request under way is
/// never called back.
void CheckServerTime(Action<bool> onFinished = nullptr);

/// The service's answer, moved on by the unscaled time since. None before the first success.
std::optional<DateTime> GetServerTime();

/// Reads the service's reply, such as "01/31/2024 01:30:00 PM". On failure `time` is the minimum date.
bool TryParse(std::string_view serverTime, DateTime& time);

// Countdown texts. Leading parts that are zero are left out unless `showFull` is set. All but FormatDayHHMMss drop
// whole days. 0 seconds or less give an empty text, or with `showFull` the zeros of the first three.

std::string FormatHHMMss(double seconds, bool showFull = false);     ///< "01:02:05"
std::string FormatMMss(double seconds, bool showFull = false);       ///< "62:05"
std::string FormatHHMMssMs(double seconds, bool showFull = false);   ///< "01:02:05:250"
std::string FormatDayHHMMss(double seconds, bool showFull = false);  ///< "2 days 01:02:05", and at least "00:05"
std::string FormatHMs(double seconds, bool showFull = false);        ///< "1h2m5s"
std::string FormatHMsFull(double seconds, bool showFull = false);    ///< "1 Hour 2 Minutes 5 Seconds"

// The calendar. Weeks run from Sunday to Saturday.

double GetSecondsTillMidNight(DateTime from);

/// Until that day next begins: almost a week when it is today.
double GetSecondsTillDayOfWeek(DayOfWeek day, DateTime now);

/// Until that day next ends: tonight when it is today.
double GetSecondsTillEndDayOfWeek(DayOfWeek day, DateTime now);

/// The midnights on either side of that day in the week of `date`.
DateTime GetStartTimeOfWeekDay(DateTime date, DayOfWeek day);
DateTime GetEndTimeOfWeekDay(DateTime date, DayOfWeek day);

DateTime GetStartTimeOfMonth(DateTime date);
DateTime GetEndTimeOfMonth(DateTime date);

/// From UTC+7 to the device's zone.
DateTime ConvertToLocalTime(DateTime time);

/// Whole intervals in the time passed, and in `modSeconds` the rest. No time passed leaves one interval there.
int CalcTimeStepsPassed(std::int64_t passedSeconds, std::int64_t intervalInSeconds, std::int64_t& modSeconds);

}  // namespace Orvik::Common::TimeHelper

namespace Orvik::Common::TimeExtension {

/// Whole seconds since 1970 began.
inline std::int64_t ConvertToTimestamp(DateTime time) {
    return (time - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond;
}

}  // namespace Orvik::Common::TimeExtension
